/*
 * Passes a tree, or the lack of one, to the base class first and then to the optional data view,
 * which takes it wrapped in a QVariant.
 */
#include "trees/treefarm/TreeCellView.h"

namespace kavo {

void TreeCellView::UpdateDefault() {
    CoreView::UpdateDefault();
    if (dataCoreView) {
        dataCoreView->UpdateDefault();
    }
}

void TreeCellView::UpdateView(const Tree& tree) {
    CoreView::UpdateView(tree);
    if (dataCoreView) {
        dataCoreView->UpdateView(QVariant::fromValue(tree));
    }
}

KAVO_REGISTER(TreeCellView, TreeImage, TreeElementImage, TreeRatityRateText)

} // namespace kavo

#include "moc_TreeCellView.cpp"
