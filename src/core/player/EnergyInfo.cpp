#include "core/player/EnergyInfo.h"

#include "battle/BattleMode.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/NetworkApiManager.h"
#include "net/routing/ServerNotices.h"
#include "net/services/NetworkService.h"

#include <stdexcept>

namespace kavo {

EnergyInfo::EnergyInfo() {
    Bus::Subscribe(EventName::Server::UpdateEnergy, this, [this] { OnUpdateEnergy(); });
    Bus::Subscribe(EventName::Server::LoadGameConfig, this,
                   [this] { SetLevel(LoginServerService::Response().data.energyCapacityLevel); });
    Bus::Subscribe(EventName::Server::StartGame, this, [this] { OnStartGame(); });
}

void EnergyInfo::SetLevel(int level) {
    if (level == _level) {
        return;
    }
    _level = level;
    _capacity = GameConfig().energy.GetCapacity(level);
    Announce();
    Bus::Emit(EventName::Client::Energy::UpgradeEnergyCapacity, _capacity);
    Announce();
}

void EnergyInfo::SetCurrent(int current) {
    _current = current;
    Announce();
}

void EnergyInfo::SetCapacity(int capacity) {
    _capacity = capacity;
    Announce();
}

int EnergyInfo::EnergyNeedForBattle() {
    const std::optional<int> star = NetworkService::MainHeroStar();
    return star ? GameConfig().energy.GetEnergyPerPve(*star) : 0;
}

void EnergyInfo::Sub(int value) {
    if (!CanPlayPVE()) {
        throw std::logic_error(Format("Energy input is invalid: {0} => {1}", _current, value).toStdString());
    }
    SetCurrent(SaturatingAdd(_current, -qint64{value}));
}

void EnergyInfo::OnUpdateEnergy() {
    if (const std::optional<int> energy = Bus::DataOr<UpdateEnergyResponse>(EventName::Server::UpdateEnergy).energy) {
        SetCurrent(*energy);
    }
}

void EnergyInfo::OnStartGame() {
    const bool isPvp = Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::PvP) == BattleMode::PvP;
    if (!isPvp && !NetworkApiManager::IsErrorReply(EventName::Server::StartGame)) {
        Sub(EnergyNeedForBattle());
    }
}

void EnergyInfo::Announce() const {
    Bus::Emit(EventName::Client::Energy::UpdateEnergy, this);
}

} // namespace kavo
