#pragma once

#include "core/player/Money.h"
#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

/// The data of "UPGRADE_ENERGY_CAPACITY".
struct Currency {
    QString currency;
    KAVO_JSON(currency)
};

/// The toast after an upgrade.
struct UpgradeEnergyToast {
    ToastData toastData{"Energy capacity upgraded!", ToastLevel::Safe};

    void ShowToastPanel() const { toastData.Show(); }
};

/// Buys the next level of energy capacity, and books the level and its price when the server agrees.
class UpgradeEnergyServerService : public ServerService<UpgradeEnergyServerService, QString> {
public:
    UpgradeEnergyServerService() : ServerService(EventName::Server::UpgradeEnergyCapacity) {}

    static void SendRequest(MoneyType moneyType);
    static QString GetUpgradeEnergyModeToString(MoneyType moneyType);
    static QString Data() { return Response().data; }

    UpgradeEnergyToast upgradeEnergyToast;

private:
    void OnReply(Reply& reply) override;
    static void OnUpgradeEnergy(MoneyType paidIn);

    SentRequests<MoneyType> _moneyTypes{APIName()};
};

} // namespace kavo
