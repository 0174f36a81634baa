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
    if (GetGameMode() != GameMode::PVP) {
        return hero;
    }
    // A support's buff goes by its real stars, so whoever could become one keeps them.
    const bool maySupport = CurrentSelectHeroMode() == SelectHeroMode::HeroTeam && !Roster().Team().isEmpty() &&
                            hero.selectedIndex != TeamSlots::mainHeroSelectedIndex;
    if (!maySupport) {
        return GetHeroListServerService::GetHeroPvpInfo(hero);
    }
    const qint64 id = HeroResponseUtils::GetID(hero);
    return Roster().ContainHero(id) ? Roster().GetHeroInfo(id) : hero;
}

SelectHeroMode CurrentSelectHeroMode() {
    return Bus::DataOr(EventName::PlayerEvent::SelectHeroMode, SelectHeroMode::Normal);
}

KAVO_REGISTER(HeroVisual)

} // namespace kavo

#include "moc_HeroVisual.cpp"
