/*
 * Takes the id, Pebran balance and energy from a login reply; the new `EnergyInfo` starts with
 * level and capacity at 0.
 */
#include "core/player/PlayerClientInfo.h"

#include "login/account/LoginResponse.h"

namespace kavo {

void PlayerClientInfo::SetDataFromLoginResponse(const LoginResponse& login) {
    id = login.id;
    inventory.SetMoney(MoneyType::Pebran, login.pbrToken);
    energyInfo = std::make_unique<EnergyInfo>();
    energyInfo->SetCurrent(login.energy);
}

} // namespace kavo
