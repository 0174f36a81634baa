#pragma once

#include "inventory/items/ItemArtSets.h"
#include "inventory/items/ItemRecords.h"
#include "ui/views/MemberViews.h"

namespace kavo {

class BoxItemCoreView : public CoreView<BoxItemInfo> {
    KAVO_COMPONENT
};

/// Writes how many packs there are.
class BoxItemCountText : public MemberOf<BoxItemCoreView, TextMember> {
    KAVO_COMPONENT

    void UpdateView(const BoxItemInfo& box) override { Show(box.count); }
};

/// The same in the details of the selected entry.
class BoxItemQuantityText : public BoxItemCountText {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)
};

/// Shows the drawing of the box or pack.
class BoxItemImage : public MemberOf<BoxItemCoreView, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(FragmentArtSet, artSet)

    void UpdateView(const BoxItemInfo& box) override { Show(artSet->GetFragmentIcon(box.type)); }
};

/// Shows its object only while the view holds a box or packs.
class BoxItemCoreViewActiveSetter : public ActiveSetterOf<BoxItemCoreView> {
    KAVO_COMPONENT
};

/// Shows its object only for boxes, or only for packs.
class BoxItemActiveByTypeSetter : public MemberOf<BoxItemCoreView, ActiveMember> {
    KAVO_COMPONENT
    Q_PROPERTY(bool isEnableDefault MEMBER activeDefault)
    KAVO_FIELD(BoxItemType, boxItemType)

    void UpdateView(const BoxItemInfo& box) override { Show(box.boxItemType == boxItemType); }
};

} // namespace kavo
