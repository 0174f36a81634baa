#pragma once

#include "inventory/items/FragmentItemViews.h"
#include "inventory/items/MaterialViews.h"

namespace kavo {

/// Sums up what PvP gave: an amount of Pebran, fragments and leaves. A view without a record to show is hidden.
class PvpTotalRewardFrame : public Component {
    KAVO_COMPONENT
    KAVO_REF(FragmentItemCoreView, pebranView)
    KAVO_LIST(FragmentItemCoreView, fragments)
    KAVO_LIST(MaterialCoreView, materials)

    void UpdateView(int pebran, const QList<MaterialInfo>& materialInfos) { UpdateView(pebran, {}, materialInfos); }
    void UpdateView(int pebran, const QList<FragmentItemInfo>& fragmentInfos,
                    const QList<MaterialInfo>& materialInfos = {});
};

} // namespace kavo
