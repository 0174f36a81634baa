/*
 * Chooses what is selected by default in each inventory list and puts that choice on the bus. When
 * a chooser is enabled, and again on each LoadInventory event, it takes the first entry of its
 * list from the shared inventory reply and publishes it, or an empty payload if the list has none.
 * The fragment chooser forgets its choice each time it is enabled, while the others keep theirs
 * until a good reply replaces it.
 */
#include "inventory/lists/InventorySelection.h"

#include "inventory/services/LoadInventoryServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

namespace {

bool HasGoodInventory() {
    return !NetworkService::IsNotLogged() && !LoadInventoryServerService::Response().IsError();
}

template <class Record>
std::any PayloadOf(const std::optional<Record>& record) {
    // Unwraps the optional, because std::any stores the exact type it is given: readers ask the
    // slot for a Record and would not find it inside a stored std::optional<Record>.
    return record ? std::any(*record) : std::any();
}

} // namespace

void FragmentItemDefaultSelect::OnEnabled() {
    // Cleared before the reply is read, so that enabling without a good reply publishes an empty
    // choice instead of the one from the last showing.
    _fragmentItemInfo.reset();
    OnLoadInventory();
    ListenWhileEnabled(EventName::Server::LoadInventory, &FragmentItemDefaultSelect::OnLoadInventory);
}

void FragmentItemDefaultSelect::OnLoadInventory() {
    if (HasGoodInventory()) {
        const QList<FragmentResponse>& rows = LoadInventoryServerService::Response().data.fragments;
        _fragmentItemInfo = rows.isEmpty() ? std::nullopt : std::optional(FragmentItemInfo(rows.first()));
    }
    // Runs after a refused reload too, and then publishes the stored choice again.
    EmitSelectDefaultEvent();
}

void FragmentItemDefaultSelect::EmitSelectDefaultEvent() {
    InventorySelection::Publish<FragmentItemInfo>(PayloadOf(_fragmentItemInfo));
}

void InventoryDefaultSelect::OnEnabled() {
    OnLoadInventory();
    ListenWhileEnabled(EventName::Server::LoadInventory, &InventoryDefaultSelect::OnLoadInventory);
    // Runs whatever the reply was. Without a good one, the slot gets the choice kept from an
    // earlier load, or an empty payload if there was none.
    Publish();
}

void InventoryDefaultSelect::OnLoadInventory() {
    if (HasGoodInventory()) {
        Choose(LoadInventoryServerService::Response().data);
        Publish();
    }
}

void BoxItemDefaultSelect::Choose(const InventoryResponse& inventory) {
    _boxItemInfo =
        inventory.boxes.isEmpty() ? std::nullopt : std::optional(BoxItemInfo::OfBox(inventory.boxes.first()));
}

void BoxItemDefaultSelect::Publish() const {
    InventorySelection::Publish<BoxItemInfo>(PayloadOf(_boxItemInfo));
}

void ItemInventoryDefaultSelect::Choose(const InventoryResponse& inventory) {
    const QList<ItemInventoryRecord> items = ItemInventoryDirector::GetItems(inventory);
    _itemInventory = items.isEmpty() ? nullptr : items.first();
}

void ItemInventoryDefaultSelect::Publish() const {
    // A null pointer becomes an empty payload, so "nothing picked" looks the same in this slot as
    // in the others.
    InventorySelection::Publish<ItemInventory>(_itemInventory ? std::any(_itemInventory) : std::any());
}

void MaterialItemDefaultSelect::Choose(const InventoryResponse& inventory) {
    const QList<MaterialResponse>& rows = inventory.materials;
    _materialItemInfo = rows.isEmpty() ? std::nullopt : std::optional(MaterialInfo::Of(rows.first()));
}

void MaterialItemDefaultSelect::Publish() const {
    InventorySelection::Publish<MaterialInfo>(PayloadOf(_materialItemInfo));
}

KAVO_REGISTER(FragmentItemEmitSelectEventButton, BoxItemEmitSelectEventButton, ExpCardEmitSelectEventButton,
              FusionStoneEmitSelectEventButton, TrainingHouseEmitSelectEventButton, MaterialItemEmitSelectEventButton,
              FragmentItemActiveBySelect, BoxItemActiveBySelect, ExpCardActiveBySelect, FusionStoneActiveBySelect,
              TrainingHouseActiveBySelect, MaterialItemActiveBySelect, FragmentItemDefaultSelect, BoxItemDefaultSelect,
              ItemInventoryDefaultSelect, MaterialItemDefaultSelect, SelectedFragmentItemHandler,
              SelectedBoxItemHandler, SelectedItemInventoryHandler, SelectedMaterialItemHandler)

namespace KAVOSystem::UI::Screens::Popups::Inventory {
KAVO_REGISTER(FragmentInventoryPopupController, BoxInventoryPopupController, ItemInventoryPopupController)
} // namespace KAVOSystem::UI::Screens::Popups::Inventory

} // namespace kavo

#include "moc_InventorySelection.cpp"
