#include "heroes/roster/HeroListClientUpdater.h"

#include "heroes/restore/RestoreHeroLevelServerService.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

void ReloadRoster() {
    GetHeroListServerService::SendRequest(GetGameMode());
}

} // namespace

void HeroListClientUpdater::OnCreated() {
    Listen(EventName::Server::HeroHasChanged, [this] {
        toastDataSet->heroHasChanged->Show();
        ReloadRoster();
    });
    Listen(EventName::Server::EndGame, ReloadRoster);
    Listen(EventName::Server::RestoreHeroLevel, [] {
        if (!RestoreHeroLevelServerService::Response().IsError()) {
            ReloadRoster();
        }
    });
}

void GetHeroListEventHandler::OnEnabled() {
    const BattleMode current = GetGameMode() == GameMode::PVP ? BattleMode::PvP : BattleMode::PvE;
    if (!NetworkService::IsNotLogged() && gameMode != current) {
        Bus::Emit(EventName::Client::Battle::BattleMode, gameMode);
        GetHeroListServerService::SendRequest(gameMode == BattleMode::PvE ? GameMode::PVE : GameMode::PVP);
    }
}

KAVO_REGISTER(HeroListClientUpdater, GetHeroListEventHandler)

} // namespace kavo

#include "moc_HeroListClientUpdater.cpp"
