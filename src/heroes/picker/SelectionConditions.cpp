/*
 * Decides which heroes the picker lists and which of them can be pressed, depending on the
 * selection mode. InteractableConditionOf maps a mode to one shared condition object, ListFilterOf
 * builds on that map for listing, and ListedHeroes runs the chosen filter over the roster. The
 * conditions hold no state: the team, breeding and fusion ones read the current selection from the
 * bus on each call, so their answers change as heroes are picked.
 */
#include "heroes/picker/SelectionConditions.h"

#include "core/startup/GameManager.h"
#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/roster/HeroSelection.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {
bool IHeroSelectSlotInteractableCondition::CanInteractable(const HeroResponse& hero) const {
    return CanInteractable(hero, HeroResponseUtils::GetID(hero));
}

bool InteractableBasedHeroTeamCondition::CanInteractable(const HeroResponse& hero, qint64 /*id*/) const {
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    const HeroIds team = HeroSelection::Current(EventName::PlayerEvent::BattleHeroes);
    // Empty-slot markers are dropped before counting, so with a standard count of 3 a team of one
    // id and two markers counts as 1 and still has room.
    return config.ValidIds(team).size() < config.StandardBattleHeroCount() &&
           hero.selectedIndex == TeamSlots::noneSelectedIndex;
}

bool InteractableBasedBreedingCondition::CanInteractable(const HeroResponse& hero, qint64 id) const {
    // The config is read straight from the game manager and checked here, because
    // BreedingConfig::Current() would throw where this answers false.
    const BreedingConfig* config = GameManager::Instance() ? GameManager::Instance()->breedingConfig : nullptr;
    if (!config) {
        return false;
    }
    const HeroIds parents = HeroSelection::Current(EventName::PlayerEvent::BreedingHeroes);
    return hero.breeding > NoneBreedingTime && hero.level >= config->minimumLevelRequire && !parents.contains(id) &&
           config->CountParents(parents) < config->heroesNumberRequire;
}

bool InteractableBasedFusionCondition::CanInteractable(const HeroResponse& hero, qint64 id) const {
    const SelectHeroConfig* config = GameManager::Instance() ? GameManager::Instance()->selectHeroConfig : nullptr;
    // Until a fusion selection has been put on the bus, no hero can be pressed.
    const auto pair = Bus::Data<HeroIds>(EventName::PlayerEvent::FusionHeroes);
    if (!config || !pair) {
        return false;
    }
    // The level must equal the cap of the hero's star, and the experience bar must be full as
    // well.
    if (hero.level != GameConfig().levelCapacityStar.GetMaxLevelAtStar(hero.star) ||
        config->IsFullSelection(*pair, config->StandardFusionHeroCount()) || pair->contains(id) ||
        HeroResponseUtils::GetRealHeroExp(hero) < hero.expToUpLevel) {
        return false;
    }
    // The first pick becomes the main hero and has nothing to match, so only its star is limited:
    // 5 passes, 6 does not.
    if (!config->HaveMainHero(*pair)) {
        return hero.star < 6;
    }
    // HaveMainHero returned true, so the list is not empty and its first entry is a real id.
    const qint64 mainId = pair->first();
    const HeroResponse main = Roster().GetHeroInfo(mainId);
    return hero.star == main.star && HeroResponseUtils::GetElement(id) == HeroResponseUtils::GetElement(mainId);
}

const IHeroSelectSlotInteractableCondition& InteractableConditionOf(SelectHeroMode mode) {
    // Function statics give each condition one lasting address, which the returned references and
    // the comparison in ListedHeroes rely on.
    static const InteractableAlwaysTrueCondition always;
    static const InteractableBasedHeroTeamCondition team;
    static const InteractableBasedBreedingCondition breeding;
    static const InteractableBasedFusionCondition fusion;
    static const InteractableBasedRestoreLevelsCondition restore;
    switch (mode) {
    case SelectHeroMode::HeroTeam:
        return team;
    case SelectHeroMode::Breeding:
        return breeding;
    case SelectHeroMode::Fusion:
        return fusion;
    case SelectHeroMode::RestoreLevels:
        return restore;
    default:
        return always;
    }
}

const IHeroSelectSlotInteractableCondition& ListFilterOf(SelectHeroMode mode) {
    // The team condition refuses everyone once the team is full; used as a filter it would empty
    // the list, so HeroTeam lists with the Normal condition.
    return mode == SelectHeroMode::HeroTeam ? InteractableConditionOf(SelectHeroMode::Normal)
                                            : InteractableConditionOf(mode);
}

HeroList ListedHeroes(SelectHeroMode mode) {
    const GetHeroListServerService& roster = Roster();
    const IHeroSelectSlotInteractableCondition& filter = ListFilterOf(mode);
    // Comparing addresses spots the accept-all condition, also for HeroTeam and None, and returns
    // the roster without testing each hero.
    if (&filter == &InteractableConditionOf(SelectHeroMode::Normal)) {
        return roster.HeroResponses();
    }
    HeroList listed;
    for (qsizetype i = 0; i < roster.HeroResponses().size(); ++i) {
        // Ids() and HeroResponses() are read by the same index, so they must keep the same order
        // and length.
        if (filter.CanInteractable(roster.HeroResponses()[i], roster.Ids()[i])) {
            listed.append(roster.HeroResponses()[i]);
        }
    }
    return listed;
}

} // namespace kavo
