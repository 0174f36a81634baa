#include "inventory/actions/InventoryActions.h"

#include "inventory/items/ItemRecords.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "net/services/NetworkService.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

namespace KAVOGame::UI::Screen::Inventory {

void ConfirmActionPanel::OnStarted() {
    if (hideWhenStarted) {
        SetActive(Object(), false);
    }
}

void ConfirmActionPanel::OnDisabled() {
    _opening = Listen(OpenEventName(), [this] { SetActive(Object(), true); });
}

void ConfirmFragmentPanel::OnCreated() {
    On(okButton, &Button::clicked, [this] { AssembleFragmentEvent(true); });
    On(cancelButton, &Button::clicked, [this] { AssembleFragmentEvent(false); });
}

void ConfirmFragmentPanel::AssembleFragmentEvent(bool confirmed) {
    SetActive(Object(), false);
    if (!confirmed) {
        return;
    }
    const auto fragment = Bus::Data<FragmentItemInfo>(EventName::UI::Select<FragmentItemInfo>());
    if (fragment && !NetworkService::IsNotLogged()) {
        Publish(fragment->type);
    }
}

void ConfirmFragmentAssemblePanel::FakeAssembleAPI(int type) {
    Bus::Emit(EventName::Client::Inventory::FakeAssembleFragment, type);
}

void ConfirmFragmentPackPanel::FakePackAPI(int type) {
    Bus::Emit(EventName::Client::Inventory::FakePackFragment, type);
}

} // namespace KAVOGame::UI::Screen::Inventory

namespace {

std::optional<BoxItemInfo> PickedBox() {
    if (NetworkService::IsNotLogged()) {
        return std::nullopt;
    }
    return Bus::Data<BoxItemInfo>(EventName::UI::Select<BoxItemInfo>());
}

} // namespace

void UnboxButton::UnboxIntoInventoryEvent() {
    if (const auto box = PickedBox()) {
        Web3Controller::UnboxIntoInventory(box->id);
        FakeAPIUnbox(box->type);
    }
}

void UnboxButton::FakeAPIUnbox(int type) {
    Bus::Emit(EventName::Client::Inventory::FakeUnbox, type);
}

void UnpackButton::UnpackIntoInventoryEvent() {
    if (const auto pack = PickedBox()) {
        FakeAPIUnpack(pack->type);
    }
}

void UnpackButton::FakeAPIUnpack(int type) {
    Bus::Emit(EventName::Client::Inventory::FakeUnpack, type);
}

void InventoryActionHandler::Handle() const {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    LoadInventoryServerService::SendRequest();
    Bus::Emit(EventName::ScreenEvent::RequestOpenScreen, OpenScreenRequest{goToScreen, {}});
}

void ActionResultPanel::OnEnabled() {
    UpdateView();
    ListenWhileEnabled(ActionEventName(), &ActionResultPanel::UpdateView);
}

void ActionResultPanel::UpdateView() {
    const auto type = Bus::Data<int>(ActionEventName());
    if (type && !NetworkService::IsNotLogged()) {
        icon->SetSprite(fragmentArtSet->GetFragmentIcon(*type));
    }
}

void FragmentPackPanel::UpdateView() {
    ActionResultPanel::UpdateView();
    if (Bus::HasData(ActionEventName()) && !NetworkService::IsNotLogged()) {
        quantityText->SetText("10");
    }
}

QString BoxActionResultPanel::ActionEventName() const {
    return boxItemType == BoxItemType::Pack ? EventName::Client::Inventory::FakeUnpack
                                            : EventName::Client::Inventory::FakeUnbox;
}

KAVO_REGISTER(ConfirmFragmentAssemblePanel, ConfirmFragmentPackPanel, ConfirmUnboxPanel, ConfirmUnpackPanel,
              OpenConfirmFragmentAssemblePanelByButton, OpenConfirmFragmentPackPanelByButton, OpenConfirmUnboxButton,
              OpenConfirmUnpackButton, UnboxButton, UnpackButton, FragmentAssembleHandler, FragmentPackHandler,
              UnboxEventHandler, UnpackEventHandler, FragmentAssemblePanel, FragmentPackPanel, BoxActionResultPanel)

} // namespace kavo

#include "moc_InventoryActions.cpp"
