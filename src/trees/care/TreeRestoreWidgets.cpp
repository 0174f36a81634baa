/*
 * Switches between caring for a living tree and restoring a dead one, shows the restore price and
 * sends the restore request. Data views drive the first two setters, while the price text and the
 * confirm setter work from the game configuration and the player's Pebran. One widget decides
 * whether the confirm button can be pressed and another handles its click.
 */
#include "trees/care/TreeRestoreWidgets.h"

#include "net/services/NetworkService.h"
#include "trees/record/CarePrices.h"
#include "trees/services/TreeCareServices.h"
#include "ui/views/DataViewExtension.h"

namespace kavo {

void CareTreeButtonSetter::UpdateView(const QVariant& data) {
    const int status = Value(data).toInt();
    // An unknown status leaves the button as it was.
    if (status == static_cast<int>(TreeStatus::Active) || status == static_cast<int>(TreeStatus::Inactive)) {
        SetActive(careTreeButton, status == static_cast<int>(TreeStatus::Active));
    }
}

void ReborningTreeButtonSetter::UpdateView(const QVariant& data) {
    // isAlive holds a member's name, which Get looks up in the record. A value that does not
    // convert to true offers the restore.
    Show(DV::ViewData::DataViewExtension::Get(data, isAlive).toBool());
}

void ReborningTreeButtonSetter::Show(bool alive) {
    SetActive(careTree, alive);
    SetActive(activateTree, alive);
    SetActive(rebornTree, !alive);
}

void RebornTreeText::OnEnabled() {
    if (const Config::TreeConfig* config = FindTreeConfig()) {
        text->SetText(Format(textFormat, config->general.pebranCostToRestoreDyingTree));
    }
}

void RebornTreeConfirmButtonSetter::OnEnabled() {
    // Loading the inventory and changing it can both move the balance across the price.
    ListenWhileEnabled(EventName::Server::LoadInventory, &RebornTreeConfirmButtonSetter::Refresh);
    ListenWhileEnabled(EventName::Inventory::Change, &RebornTreeConfirmButtonSetter::Refresh);
    Refresh();
}

void RebornTreeConfirmButtonSetter::Refresh() {
    if (const Config::TreeConfig* config = FindTreeConfig()) {
        // A balance equal to the cost is enough: at a cost of 100, 100 enables the button and 99
        // shows the text.
        const bool canPay = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran) >=
                            config->general.pebranCostToRestoreDyingTree;
        button->SetInteractable(canPay);
        SetActive(text, !canPay);
    }
}

void RebornTreeConfirmButton::OnCreated() {
    On(button, &Button::clicked, [] {
        if (const std::optional<Tree> tree = Tree::Selected()) {
            RestoreDyingTreeServerService::SendRequest({tree->id});
        }
    });
}

KAVO_REGISTER(CareTreeButtonSetter, ReborningTreeButtonSetter, RebornTreeText, RebornTreeConfirmButtonSetter,
              RebornTreeConfirmButton)

} // namespace kavo

#include "moc_TreeRestoreWidgets.cpp"
