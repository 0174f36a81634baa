#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Art.h"
#include "engine/scene/SceneData.h"

namespace kavo {

/// A star for each rarity.
class StarRarityArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, artConfigs)

    Sprite GetIcon(int rarity) const { return artConfigs[rarity]; }
};

/// The icons of the first ranks of a table of winners.
class LuckyOrimoRankArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, rankArtConfigs)

    Sprite GetRankIcon(int rank) const { return rankArtConfigs[rank]; }
    /// How many ranks have an icon of their own; the rest are written out.
    int GetMaxCount() const { return static_cast<int>(rankArtConfigs.customPairs.size()); }
};

/// The flag over a battle's result.
class ResultFlagArtSet : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, victory)
    KAVO_FIELD(QString, lose)
};

} // namespace kavo
