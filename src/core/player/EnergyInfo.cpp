/*
 * Keeps the energy level, count and capacity in step with bus events. A server push replaces the
 * count, a loaded game configuration brings the level and with it the capacity, and the start of a
 * battle outside PvP takes its price off locally. The setters store first and then announce the
 * object itself, so a listener reads the new values from it.
 */
#include "core/player/EnergyInfo.h"

#include "battle/BattleMode.h"
#include "core/utils/KLogger.h"
#include "engine/text/Format.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/NetworkApiManager.h"
#include "net/routing/ServerNotices.h"
#include "net/services/NetworkService.h"

#include <algorithm>

namespace kavo {

EnergyInfo::EnergyInfo() {
    Bus::Subscribe(EventName::Server::UpdateEnergy, this, [this] { OnUpdateEnergy(); });
    // The level is in the login reply, but its capacity is looked up in the game configuration, so
    // it is applied when that has loaded.
    Bus::Subscribe(EventName::Server::LoadGameConfig, this,
                   [this] { SetLevel(LoginServerService::Response().data.energyCapacityLevel); });
    Bus::Subscribe(EventName::Server::StartGame, this, [this] { OnStartGame(); });
}

void EnergyInfo::SetLevel(int level) {
    // A new object is at level 0, so setting 0 on it leaves the capacity at 0 and announces
    // nothing.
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
    // The server has started the battle, so it had the energy for it: what is held here is behind its count, which
    // its next push brings. Until then the energy runs out, and goes no lower.
    if (!CanPlayPVE()) {
        KLogger::LogLog(Format("A battle began with more energy than was known: {0} => {1}", _current, value));
    }
    // The subtraction runs in 64 bits and cannot overflow. With 5 held, a price of 8 gives -3,
    // which is raised to 0; a negative price counts as 0 and leaves 5.
    SetCurrent(static_cast<int>(std::max<qint64>(qint64{_current} - std::max(value, 0), 0)));
}

void EnergyInfo::OnUpdateEnergy() {
    // A push that carries no energy leaves the count as it is.
    if (const std::optional<int> energy = Bus::DataOr<UpdateEnergyResponse>(EventName::Server::UpdateEnergy).energy) {
        SetCurrent(*energy);
    }
}

void EnergyInfo::OnStartGame() {
    // With no battle mode on the bus the battle counts as PvP, so nothing is paid.
    const bool isPvp = Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::PvP) == BattleMode::PvP;
    if (!isPvp && !NetworkApiManager::IsErrorReply(EventName::Server::StartGame)) {
        Sub(EnergyNeedForBattle());
    }
}

void EnergyInfo::Announce() const {
    Bus::Emit(EventName::Client::Energy::UpdateEnergy, this);
}

} // namespace kavo
