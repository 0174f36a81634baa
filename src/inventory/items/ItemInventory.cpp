/*
 * Merges the three item lists of an inventory reply into one list of shared, read-only records
 * behind a common base.
 */
#include "inventory/items/ItemInventory.h"

namespace kavo::KAVOGame::UI::Screen::Inventory {

QList<ItemInventoryRecord> ItemInventoryDirector::GetItems(const InventoryResponse& inventory) {
    QList<ItemInventoryRecord> items;
    // Each row gives exactly one record, so this sum is the final size.
    items.reserve(inventory.expCards.size() + inventory.fusionStones.size() + inventory.trainingHouses.size());
    for (const ExpCardResponse& row : inventory.expCards) {
        items.append(GetItemInventory(row));
    }
    for (const FusionStoneResponse& row : inventory.fusionStones) {
        items.append(GetItemInventory(row));
    }
    // Loop order sets list order: after 2 exp cards and 1 fusion stone, the first training house
    // is at index 3.
    for (const TrainingHouseResponse& row : inventory.trainingHouses) {
        items.append(GetItemInventory(row));
    }
    return items;
}

} // namespace kavo::KAVOGame::UI::Screen::Inventory

namespace kavo {

KAVO_REGISTER(ItemInventoryCoreView, ExpCardCoreView, FusionStoneCoreView, TrainingHouseCoreView, ItemInventoryImage,
              ItemInventoryRarityText, ItemInventoryActiveSetter, ItemInventoryActiveByTypeSetter)

} // namespace kavo

#include "moc_ItemInventory.cpp"
