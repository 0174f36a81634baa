/*
 * Carries a confirmed inventory action from its panel or button to its result. The picked item's
 * type goes out on the bus, and the handler reloads the inventory and requests the next screen.
 * The result panels read the same type back from the bus to choose their icon.
 * InventoryActionOutcome counts the items when the action event comes and again when the reloaded
 * inventory arrives, and reports the difference.
 */
#include "inventory/actions/InventoryActions.h"

#include "engine/text/Format.h"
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
    // Listens from the moment the panel is hidden, which is when the opening event has to reach
    // it; hiding it is therefore what readies it for the next opening.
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
    // The pick is read when the player answers, not when the panel opened; without one the panel
    // just closes.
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

// Folds being logged out and having no pick into one empty result, so the buttons test once. Packs
// come through here as well, as they share the record type of boxes.
std::optional<BoxItemInfo> PickedBox() {
    if (NetworkService::IsNotLogged()) {
        return std::nullopt;
    }
    return Bus::Data<BoxItemInfo>(EventName::UI::Select<BoxItemInfo>());
}

} // namespace

void UnboxButton::UnboxIntoInventoryEvent() {
    if (const auto box = PickedBox()) {
        // The wallet call takes the id and the event the type, because the counts and icons go by
        // type.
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
    LoadInventoryServerService::SendRequestAndWait();
    Bus::Emit(EventName::ScreenEvent::RequestOpenScreen, OpenScreenRequest{goToScreen, {}});
}

void ActionResultPanel::OnEnabled() {
    // The action event can have gone out before the panel is enabled, so the type is read from the
    // bus at once; the listener serves later actions.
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

namespace {

// Fragment and pack rows carry a number, which is summed, while each box is a row of its own and
// is counted. A negative number adds nothing: rows of 3, -1 and 2 give 5. A type without rows
// gives 0.
int CountInBag(const InventoryResponse& bag, BagCount count, int type) {
    int total = 0;
    switch (count) {
    case BagCount::Fragments:
        for (const FragmentResponse& row : bag.fragments) {
            total += row.type == type ? std::max(row.number, 0) : 0;
        }
        break;
    case BagCount::Boxes:
        total = static_cast<int>(std::ranges::count(bag.boxes, type, &BoxResponse::type));
        break;
    case BagCount::Packs:
        for (const PackResponse& row : bag.packs) {
            total += row.type == type ? std::max(row.number, 0) : 0;
        }
        break;
    }
    return total;
}

} // namespace

void InventoryActionOutcome::OnCreated() {
    Listen(actionEventName, &InventoryActionOutcome::Before);
    Listen(EventName::Server::LoadInventory, &InventoryActionOutcome::After);
}

InventoryActionOutcome::Counts InventoryActionOutcome::Read(int type) const {
    const InventoryResponse& bag = LoadInventoryServerService::Response().data;
    return {CountInBag(bag, firstCount, type), CountInBag(bag, secondCount, type)};
}

void InventoryActionOutcome::Before() {
    // Heard before its handler asks for the inventory, so the cached reply is still the one the player acted on.
    _type = Bus::Data<int>(actionEventName);
    if (!_type) {
        return;
    }
    // Read takes the counts from the cached reply, so the same call gives the old counts here and
    // the new ones in After.
    _before = Read(*_type);
    title->SetText(waitingTitle);
    summary->SetText({});
}

void InventoryActionOutcome::After() {
    // Takes the type and clears it, so an inventory load that follows no action leaves the text
    // alone, and a failed reply ends the wait too.
    const std::optional<int> type = std::exchange(_type, std::nullopt);
    if (!type) {
        return;
    }
    if (LoadInventoryServerService::Response().IsError()) {
        title->SetText(failedTitle);
        summary->SetText({});
        return;
    }
    const Counts now = Read(*type);
    const auto line = [this](const QString& name, int before, int after) {
        // Equality picks the format: 30 and 20 go to changedFormat as before and after, while 5
        // and 5 go to unchangedFormat as the single number 5.
        return before == after ? Format(unchangedFormat, name, before) : Format(changedFormat, name, before, after);
    };
    // An empty secondName switches the second count off, both in the choice of title and in the
    // lines.
    const bool second = !secondName.isEmpty();
    const bool changed = now.first != _before.first || (second && now.second != _before.second);
    title->SetText(changed ? changedTitle : unchangedTitle);
    QString lines = line(firstName, _before.first, now.first);
    if (second) {
        lines += '\n' + line(secondName, _before.second, now.second);
    }
    summary->SetText(lines);
}

KAVO_REGISTER(BagCount, InventoryActionOutcome, ConfirmFragmentAssemblePanel, ConfirmFragmentPackPanel,
              ConfirmUnboxPanel, ConfirmUnpackPanel, OpenConfirmFragmentAssemblePanelByButton,
              OpenConfirmFragmentPackPanelByButton, OpenConfirmUnboxButton, OpenConfirmUnpackButton, UnboxButton,
              UnpackButton, FragmentAssembleHandler, FragmentPackHandler, UnboxEventHandler, UnpackEventHandler,
              FragmentAssemblePanel, FragmentPackPanel, BoxActionResultPanel)

} // namespace kavo

#include "moc_InventoryActions.cpp"
