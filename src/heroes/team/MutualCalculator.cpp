/*
 * Rates each support as a star and rarity buff times a factor for the two elements, then sums the
 * supports and caps the total. One set of functions starts from the published "BattleHeroes" ids
 * and looks the records up in the roster; the other takes records directly, so it also works for
 * heroes that the roster lacks.
 */
#include "heroes/team/MutualCalculator.h"

#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo::MutualCalculator {
namespace {

/// In PvP the server reckons a support at its PvP star, which is what the battle's buff then shows.
float Buff(HeroElement mainElement, const HeroResponse& support) {
    const auto& rules = GameConfig().supportHero;
    const auto supportElement = static_cast<int>(HeroResponseUtils::GetElement(support));
    const int star = GetGameMode() == GameMode::PVP ? GetHeroListServerService::PvpStar : support.star;
    return rules.GetMutualBuff(star, support.rarity) *
           rules.GetSubHeroMutualFactor(static_cast<int>(mainElement), supportElement);
}

} // namespace

float FinalTeamRateBuff(float rate) {
    return std::min(rate, MaxTeamBuffRate);
}

float CalculatePercent(qint64 heroId) {
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    // The empty check also guards first(). An id that the roster does not show is rated from a
    // record built from the id alone.
    return team.isEmpty() ? 0 : Buff(HeroResponseUtils::GetElement(team.first()), Roster().GetHeroInfo(heroId));
}

float CalculatePercent(const HeroIds& heroIds) {
    float total = 0;
    for (const qint64 id : heroIds) {
        // The qint64 picks the uncapped overload, so the cap falls once, on the sum: three
        // supports of 0.09 make 0.27, which becomes 0.2.
        total += CalculatePercent(id);
    }
    return FinalTeamRateBuff(total);
}

float CalculatePercent(const HeroResponse& mainHero, const HeroResponse& subHero) {
    return FinalTeamRateBuff(Buff(HeroResponseUtils::GetElement(mainHero), subHero));
}

bool IsSubHero(qint64 id, qsizetype index) {
    // Slot 0 belongs to the main hero, so it is never a support, whatever id it holds.
    return index != 0 && SelectHeroConfig::Current().IsValidHeroID(id);
}

HeroIds GetSudHeroIds() {
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    HeroIds supports;
    for (qsizetype index = 0; index < team.size(); ++index) {
        if (IsSubHero(team[index], index)) {
            supports.append(team[index]);
        }
    }
    return supports;
}

float CalculatePercentSubHeroTotal() {
    return CalculatePercent(GetSudHeroIds());
}

float CalculatePercentSubHeroTotal(const HeroList& standardHeroes) {
    const HeroResponse mainHero = HeroResponseUtils::GetMainHero(standardHeroes).value_or(HeroResponse());
    float total = 0;
    for (const HeroResponse& support : HeroResponseUtils::GetSubHeroes(standardHeroes)) {
        // This overload caps each support before the sum is capped again: 0.25 and 0.05 add up as
        // 0.2 and 0.05, and end as 0.2.
        total += CalculatePercent(mainHero, support);
    }
    return FinalTeamRateBuff(total);
}

} // namespace kavo::MutualCalculator
