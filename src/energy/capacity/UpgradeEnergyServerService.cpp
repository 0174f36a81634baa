/*
 * Sends one upgrade request and keeps the currency it was sent with, so that a good reply can
 * raise the local level and take the price in that currency.
 */
#include "energy/capacity/UpgradeEnergyServerService.h"

#include "engine/core/Saturate.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void UpgradeEnergyServerService::SendRequest(MoneyType moneyType) {
    if (SendAndWait(Currency{GetUpgradeEnergyModeToString(moneyType)})) {
        Instance().ThisPlayer().sent.Add(moneyType);
    }
}

QString UpgradeEnergyServerService::GetUpgradeEnergyModeToString(MoneyType moneyType) {
    return moneyType == MoneyType::VeKo ? "VEKO" : moneyType == MoneyType::Pebran ? "PEBRAN" : "";
}

void UpgradeEnergyServerService::OnReply(Reply& reply) {
    EndWait();
    // The currency is taken before the error is looked at, so a refused request does not leave its
    // currency behind.
    if (const std::optional<MoneyType> paidIn = ThisPlayer().sent.Take(); paidIn && !reply.IsError()) {
        ShowToastPanel();
        OnUpgradeEnergy(*paidIn);
    }
}

void UpgradeEnergyServerService::OnUpgradeEnergy(MoneyType paidIn) {
    PlayerClientInfo& player = NetworkService::PlayerInfo();
    const int level = SaturatingAdd(player.energyInfo->Level(), 1);
    player.energyInfo->SetLevel(level);
    // The price is that of the level just reached: going from 3 to 4 takes `GetUpgradeCost(4)`.
    player.inventory.SubMoney(paidIn, GameConfig().energy.GetUpgradeCost(level));
}

} // namespace kavo
