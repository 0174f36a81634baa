/*
 * Lets one list cell show either a fragment or a ticket count: each `UpdateView` overload fills
 * one view and resets the other.
 */
#include "inventory/items/FragmentItemViews.h"

namespace kavo {

void FragmentItemCellView::UpdateView(const FragmentItemInfo& item) {
    // A recycled cell may have shown the other kind.
    if (ticketView) {
        ticketView->UpdateDefault();
    }
    fragmentView->UpdateView(item);
}

void FragmentItemCellView::UpdateView(int numberPVPTicket) {
    fragmentView->UpdateDefault();
    // The ticket view is optional; without it this overload only resets the fragment view.
    if (ticketView) {
        ticketView->UpdateView({numberPVPTicket});
    }
}

KAVO_REGISTER(FragmentItemCoreView, FragmentItemCountText, FragmentItemQuantityText, FragmentItemImage,
              FragmentItemCoreViewActiveSetter, FragmentItemActiveByTypeSetter, FragmentItemCellView)

} // namespace kavo

#include "moc_FragmentItemViews.cpp"
