#pragma once

#include "inventory/items/ItemArtSets.h"
#include "inventory/items/ItemRecords.h"
#include "ui/views/MemberViews.h"

namespace kavo {

class MaterialCoreView : public CoreView<MaterialInfo> {
    KAVO_COMPONENT
};

/// Writes how many leaves there are.
class MaterialItemCountText : public MemberOf<MaterialCoreView, TextMember> {
    KAVO_COMPONENT

    MaterialItemCountText() { defaultString = "-"; }

    void UpdateView(const MaterialInfo& leaf) override { Show(leaf.count); }
};

/// Shows the leaf's drawing.
class MaterialItemImage : public MemberOf<MaterialCoreView, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(MaterialArtSet, artSet)

    void UpdateView(const MaterialInfo& leaf) override { Show(artSet->GetFragmentIcon(leaf.type)); }
};

/// Shows its object only while the view holds a leaf.
class MaterialCoreViewActiveSetter : public ActiveSetterOf<MaterialCoreView> {
    KAVO_COMPONENT
};

} // namespace kavo
