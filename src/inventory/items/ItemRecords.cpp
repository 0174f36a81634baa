/*
 * Fills a fragment record's box threshold from the game configuration.
 */
#include "inventory/items/ItemRecords.h"

#include "net/config/LoadGameConfigServerService.h"

namespace kavo::KAVOGame::UI::Screen::Inventory {

void FragmentItemInfo::SetNumberOfRequestsToCombine() {
    // Looked up by `type`, so changing that later needs another call.
    numberOfRequestsToCombine = GameConfig().inventory.GetFragmentInventory(type).amountOfFragmentToCombineBox;
}

} // namespace kavo::KAVOGame::UI::Screen::Inventory
