/*
 * Registers the enumerations for kinds of items, boxes, rewards and chests.
 */
#include "inventory/items/ItemEnums.h"

namespace kavo {

KAVO_REGISTER(FragmentType, MaterialType, ItemType, BoxItemType, BoxItemMoneyType, RewardMysteryType, QualityChest)

} // namespace kavo

#include "moc_ItemEnums.cpp"
