/*
 * Offers a capacity upgrade in one currency and asks for confirmation before requesting it. The
 * button publishes its currency as the data of OpenUpgradeEnergyReconfirmPanel; the panel reads it
 * once to show the price and again on confirmation to send the request. OpenUpgrade must have run
 * before a confirmation counts.
 */
#include "energy/capacity/EnergyUpgradeButton.h"

#include "energy/capacity/UpgradeEnergyServerService.h"
#include "engine/text/Format.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void EnergyUpgradeButton::OnCreated() {
    On(upgradeButton, &Button::clicked, &EnergyUpgradeButton::OpenReconfirmPanelEvent);
    buttonInteractReflector->SetInteractCondition([this] { return _isInteractable; });
    UpdateView();
}

void EnergyUpgradeButton::UpdateUpgradeButtonView(const LoadGameConfigResponse& loadGameConfigResponse,
                                                  int capacityLevel, bool isNotMaxLevelCapacity) {
    // Rows start at 0, so the level itself indexes the next level's row: level 3 reads row 3, the
    // cost of reaching level 4. At the top this is past the end and yields a default row, whose
    // cost is not shown.
    const qint64 cost = loadGameConfigResponse.energy.capacity.value(capacityLevel).upgrade_cost;
    upgradeCostText->SetText(isNotMaxLevelCapacity ? Format("{0:N0}", cost) : "MAX");
    SetActive(iconCoin, isNotMaxLevelCapacity);
    _isInteractable = isNotMaxLevelCapacity && NetworkService::PlayerInfo().inventory.GetMoney(moneyType) >= cost;
    UpdateView();
}

void EnergyUpgradeButton::OpenReconfirmPanelEvent() const {
    Bus::Emit(EventName::Client::Energy::OpenUpgradeEnergyReconfirmPanel, moneyType);
}

void EnergyUpgradeReconfirmPanel::OnCreated() {
    On(okButton, &Button::clicked, [this] { EmitReconfirmEvent(true); });
}

void EnergyUpgradeReconfirmPanel::OpenUpgrade() {
    _isCanUpgrade = true;
    const auto currency = Bus::DataOr<MoneyType>(EventName::Client::Energy::OpenUpgradeEnergyReconfirmPanel);
    const int level = NetworkService::PlayerInfo().energyInfo->Level();
    priceText->SetText(
        Format(textFormat, GameConfig().energy.capacity.value(level).upgrade_cost, currencyNames[currency]));
    priceIcon->SetSprite(currencyIcons[currency]);
}

void EnergyUpgradeReconfirmPanel::EmitReconfirmEvent(bool confirm) {
    const auto chosen = Bus::Data<MoneyType>(EventName::Client::Energy::OpenUpgradeEnergyReconfirmPanel);
    // The exchange comes first so that any answer uses up the permission: a second click sends
    // nothing until OpenUpgrade runs again.
    if (std::exchange(_isCanUpgrade, false) && confirm && chosen) {
        UpgradeEnergyServerService::SendRequest(*chosen);
    }
}

KAVO_REGISTER(EnergyUpgradeButton, EnergyUpgradeFeatureButton, EnergyUpgradeReconfirmPanel)

} // namespace kavo

#include "moc_EnergyUpgradeButton.cpp"
