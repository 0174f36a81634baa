#include "heroes/card/HeroVisual.h"

#include "heroes/roster/GetHeroListServerService.h"

namespace kavo {

void HeroVisual::UpdateDefault() {
    SetHasHero(false);
    CoreView::UpdateDefault();
    emit updateDefault();
}

void HeroVisual::UpdateView(const HeroResponse& hero) {
    _hero = hero;
    SetHasHero(true);
    CoreView::UpdateView(GetHeroResponseInfoByMode(hero));
    emit updateView();
}

void HeroVisual::UpdateView(qint64 heroId) {
    const HeroResponse hero = Roster().GetHeroInfo(heroId);
    HeroResponseUtils::GetID(hero) == 0 ? UpdateDefault() : UpdateView(hero);
}

HeroResponse HeroVisual::GetHeroResponseInfoByMode(const HeroResponse& hero) {
    // The server fights every hero of a PvP team, supports included, at its PvP level and star, so every card shows
    // those: a support shown at its real values would promise a level and a buff that the battle does not give.
    return GetGameMode() == GameMode::PVP ? GetHeroListServerService::GetHeroPvpInfo(hero) : hero;
}

SelectHeroMode CurrentSelectHeroMode() {
    return Bus::DataOr(EventName::PlayerEvent::SelectHeroMode, SelectHeroMode::Normal);
}

KAVO_REGISTER(HeroVisual)

} // namespace kavo

#include "moc_HeroVisual.cpp"
