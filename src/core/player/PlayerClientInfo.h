#pragma once

#include "core/player/EnergyInfo.h"
#include "core/player/Inventory.h"

namespace kavo {

struct LoginResponse;

/// The logged-in player as the client knows them. Each login overwrites parts of it; nothing is stored on the device.
struct PlayerClientInfo {
    QString address;
    QString authToken;
    QString id;
    /// Never null, and replaced by every login: do not keep it.
    std::unique_ptr<EnergyInfo> energyInfo = std::make_unique<EnergyInfo>();
    Inventory inventory;
    int Score = 0;

    void SetDataFromLoginResponse(const LoginResponse& login);
};

} // namespace kavo
