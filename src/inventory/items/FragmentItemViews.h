#pragma once

#include "inventory/items/ItemArtSets.h"
#include "inventory/items/ItemRecords.h"
#include "inventory/items/PvpItemViews.h"
#include "ui/views/MemberViews.h"

namespace kavo {

class FragmentItemCoreView : public CoreView<FragmentItemInfo> {
    KAVO_COMPONENT
};

/// Writes how many fragments there are.
class FragmentItemCountText : public MemberOf<FragmentItemCoreView, TextMember> {
    KAVO_COMPONENT

    void UpdateView(const FragmentItemInfo& item) override { Show(item.count); }
};

/// The same for the amount of a reward.
class FragmentItemQuantityText : public FragmentItemCountText {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)
};

/// Shows the fragment's drawing.
class FragmentItemImage : public MemberOf<FragmentItemCoreView, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(FragmentArtSet, artSet)

    void UpdateView(const FragmentItemInfo& item) override { Show(artSet->GetFragmentIcon(item.type)); }
};

/// Shows its object only while the view holds a fragment.
class FragmentItemCoreViewActiveSetter : public ActiveSetterOf<FragmentItemCoreView> {
    KAVO_COMPONENT
};

/// Shows its object only for the listed kinds.
class FragmentItemActiveByTypeSetter : public MemberOf<FragmentItemCoreView, ActiveMember> {
    KAVO_COMPONENT
    KAVO_FIELD(QList<int>, types)

    void UpdateView(const FragmentItemInfo& item) override { Show(types.contains(item.type)); }
};

/// A list cell that shows a fragment or a number of PvP tickets.
class FragmentItemCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(FragmentItemCoreView, fragmentView)
    KAVO_OPTIONAL_REF(PvpTicketCoreView, ticketView)

    void UpdateView(const FragmentItemInfo& item);
    void UpdateView(int numberPVPTicket);
};

} // namespace kavo
