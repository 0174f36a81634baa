/*
 * Fills the capacity popup from the player's energy and the game configuration, and toggles
 * objects by whether the top level is reached. A capacity upgrade redraws panels and buttons,
 * while an inventory change refreshes the buttons alone, because money affects just what can be
 * afforded. Both paths derive their figures anew through EnergyContainerPopupData, so no copy is
 * kept between events.
 */
#include "energy/capacity/EnergyInfoContainer.h"

#include "energy/capacity/EnergyContainerPopupData.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void EnergyContainerStagePanel::UpdateViewStage(int currentValue, int nextValue) {
    // Both stages are set on each update, since the same panel may have shown the other one
    // before.
    SetActive(currentStage, true);
    SetActive(maxStage, false);
    currentLevelText->SetText(QString::number(currentValue));
    nextLevelText->SetText(QString::number(nextValue));
}

void EnergyContainerStagePanel::UpdateViewMaxStage(int maxValue) {
    SetActive(currentStage, false);
    SetActive(maxStage, true);
    maxLevelText->SetText(QString::number(maxValue));
}

void EnergyInfoContainer::OnEnabled() {
    UpdateView();
    ListenWhileEnabled(UpgradeEnergyCapacityEvent, &EnergyInfoContainer::UpdateView);
    ListenWhileEnabled(EventName::Inventory::Change, &EnergyInfoContainer::UpdateCurrentView);
}

bool EnergyInfoContainer::IsNotNetworkConnect() {
    return NetworkService::IsNotLogged() || !LoadGameConfigServerService::ResponseData();
}

void EnergyInfoContainer::UpdateView() {
    if (IsNotNetworkConnect()) {
        return;
    }
    const EnergyInfo& energy = *NetworkService::PlayerInfo().energyInfo;
    const auto data = EnergyContainerPopupData::Create(energy, GameConfig());
    if (data.isNotCapacityLevelMax) {
        levelPanel->UpdateViewStage(data.currentLevel, data.nextLevel);
        capacityPanel->UpdateViewStage(data.currentCapacity, data.nextCapacity);
    } else {
        // At the top, the figures come from the player's own energy, so they do not depend on the
        // table having a row for that level.
        levelPanel->UpdateViewMaxStage(energy.Level());
        capacityPanel->UpdateViewMaxStage(energy.Capacity());
    }
    // A new level also changes the next upgrade's cost, so the buttons must follow the panels.
    UpdateCurrentView();
}

void EnergyInfoContainer::UpdateCurrentView() {
    // Checked here as well, because an inventory change calls this method directly.
    if (IsNotNetworkConnect()) {
        return;
    }
    const auto data = EnergyContainerPopupData::Create(*NetworkService::PlayerInfo().energyInfo, GameConfig());
    for (EnergyUpgradeButton* button : std::as_const(upgradeButtons)) {
        button->UpdateUpgradeButtonView(GameConfig(), data.currentLevel, data.isNotCapacityLevelMax);
    }
}

void ActiveByUpgradeEnergyLevelSetter::OnCreated() {
    // Also while hidden, or the object could never come back. Every login announces its level under this name too.
    Listen(EventName::Client::Energy::UpgradeEnergyCapacity, &ActiveByUpgradeEnergyLevelSetter::UpdateView);
}

void ActiveByUpgradeEnergyLevelSetter::UpdateView() {
    // The comparison works both ways: with isActive false, the object is hidden when its type
    // matches and shown when it does not. Missing data counts as no match.
    SetActive(Object(), IsActiveByCapacityEnergyLevel() == isActive);
}

bool ActiveByUpgradeEnergyLevelSetter::IsActiveByCapacityEnergyLevel() const {
    const auto data = EnergyContainerPopupData::OfPlayer();
    return data && typeSetter == (data->isNotCapacityLevelMax ? TypeSetter::NotMaxLevel : TypeSetter::MaxLevel);
}

KAVO_REGISTER(EnergyContainerPopupController, EnergyContainerStagePanel, EnergyInfoContainer, TypeSetter,
              ActiveByUpgradeEnergyLevelSetter)

} // namespace kavo

#include "moc_EnergyInfoContainer.cpp"
