#include "heroes/roster/HeroListClientUpdater.h"

#include "heroes/fusion/FusionServices.h"
#include "heroes/restore/RestoreHeroLevelServerService.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

void ReloadRoster() {
    GetHeroListServerService::SendRequest(GetGameMode());
}

/// By the event after which each service holds heroes that replace the roster's; each run has its own services.
const QMap<QString, const IModifyHeroesServices& (*)()>& ModifyHeroesServices() {
    static const QMap<QString, const IModifyHeroesServices& (*)()> services{
        {EventName::Server::FusionSuccess,
         []() -> const IModifyHeroesServices& { return FusionSuccessServerService::Instance(); }}};
    return services;
}

} // namespace

void HeroListClientUpdater::OnCreated() {
    Listen(EventName::Server::HeroHasChanged, [this] {
        toastDataSet->heroHasChanged->Show();
        ReloadRoster();
    });
    Listen(EventName::Server::EndGame, ReloadRoster);
    for (const auto& [event, service] : ModifyHeroesServices().asKeyValueRange()) {
        Listen(event, [service] {
            if (const HeroList heroes = service().GetModifiedHero(); !heroes.isEmpty()) {
                Roster().ModifyHeroes(heroes);
            }
        });
    }
    Listen(EventName::Server::RestoreHeroLevel, [] {
        if (!RestoreHeroLevelServerService::Response().IsError()) {
            ReloadRoster();
        }
    });
}

void GetHeroListEventHandler::OnEnabled() {
    const BattleMode current = GetGameMode() == GameMode::PVP ? BattleMode::PvP : BattleMode::PvE;
    // The mode is published with its roster: until that comes, the heroes held, and their team, are the other mode's.
    if (!NetworkService::IsNotLogged() && gameMode != current) {
        GetHeroListServerService::SendRequest(gameMode == BattleMode::PvE ? GameMode::PVE : GameMode::PVP);
    }
}

KAVO_REGISTER(HeroListClientUpdater, GetHeroListEventHandler)

} // namespace kavo

#include "moc_HeroListClientUpdater.cpp"
