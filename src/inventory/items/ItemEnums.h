#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The kind of a fragment, a box or an item. A reward that is no fragment is `Pebran`.
KAVO_ENUM(FragmentType, None = -1, Pebran = 0, ExpCard = 1, FusionStone = 2, TrainingHouse = 3, NftCard = 4, Land = 9)
KAVO_ENUM_UNKNOWN(FragmentType, None)
KAVO_ENUM(MaterialType, GreenLeaf = 1, BlueLeaf, VioletLeaf, OrangeLeaf, RedLeaf, TealLeaf, LemonLeaf, PinkLeaf)
/// The inventory's tabs.
KAVO_ENUM(ItemType, None, Fragment, Box, Item, Material)
KAVO_ENUM(BoxItemType, Box, Pack)
KAVO_ENUM(BoxItemMoneyType, Pebran, Kavo)
/// What a mystery chest held, spelt as on the wire. The fragments have their `FragmentType` values.
KAVO_ENUM(RewardMysteryType, MISS = -2, VEKO = -1, PEBRAN = 0, EXP_CARD_FRAGMENT = 1, FUSION_STONE_FRAGMENT = 2,
          TRAINING_HOUSE_FRAGMENT = 3, NFT_CARD_FRAGMENT = 4, LAND_FRAGMENT = 9)
/// A reward that this client does not know is a chest that held nothing it can show.
KAVO_ENUM_UNKNOWN(RewardMysteryType, MISS)
/// The chest that a PvP battle earns.
KAVO_ENUM(QualityChest, None, Silver, Gold)
KAVO_ENUM_UNKNOWN(QualityChest, None)

} // namespace kavo
