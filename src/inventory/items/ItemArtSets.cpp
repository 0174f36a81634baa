/*
 * Registers the art tables for kinds and rarities, and the reward order.
 */
#include "inventory/items/ItemArtSets.h"

namespace kavo {

KAVO_REGISTER(FragmentArtSet, MaterialArtSet, BoxItemTypeArtSet, ItemInventoryBackgroundArtSet,
              FragmentRewardPriorityConfig)

} // namespace kavo

#include "moc_ItemArtSets.cpp"
