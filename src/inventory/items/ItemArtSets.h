#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Art.h"
#include "engine/scene/SceneData.h"
#include "inventory/items/ItemEnums.h"

namespace kavo {

/// A drawing for each `FragmentType`.
class FragmentArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, fragmentArtConfigs)

    Sprite GetFragmentIcon(auto type) const { return fragmentArtConfigs[static_cast<int>(type)]; }
};

/// A drawing for each `MaterialType`.
class MaterialArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, fragmentArtConfigs)

    Sprite GetFragmentIcon(auto type) const { return fragmentArtConfigs[static_cast<int>(type)]; }
};

/// The mark of a box and of a pack.
class BoxItemTypeArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(BoxItemType, QString, boxItemTypeArtConfigs)

    Sprite GetIcon(BoxItemType type) const { return boxItemTypeArtConfigs[type]; }
};

/// An item cell's background for each rarity.
class ItemInventoryBackgroundArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, backgroundArtConfigs)

    Sprite GetBackground(int rarity) const { return backgroundArtConfigs[rarity]; }
};

/// The order in which rewards are shown.
class FragmentRewardPriorityConfig : public SceneData {
    KAVO_DATA
    /// Members of `FragmentType`, the first shown first.
    KAVO_FIELD(QList<int>, fragmentRewardPriorities)

    /// -1 for a kind that is not listed.
    qsizetype GetPriority(auto type) const { return fragmentRewardPriorities.indexOf(static_cast<int>(type)); }
};

} // namespace kavo
