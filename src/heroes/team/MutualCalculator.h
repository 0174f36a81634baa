#pragma once

#include "heroes/record/HeroResponse.h"

/// The buff that support heroes give. A support whose element does not suit the main hero's gives half.
namespace kavo::MutualCalculator {

inline constexpr float MaxTeamBuffRate = 0.2F;

float FinalTeamRateBuff(float rate);

/// What one hero of the roster would give the main hero of "BattleHeroes", uncapped.
float CalculatePercent(qint64 heroId);
float CalculatePercent(const HeroIds& heroIds);
float CalculatePercent(const HeroResponse& mainHero, const HeroResponse& subHero);

bool IsSubHero(qint64 id, qsizetype index);
/// The supports of "BattleHeroes".
HeroIds GetSudHeroIds();

/// The buff of "BattleHeroes".
float CalculatePercentSubHeroTotal();
/// The buff of any player's team, told apart by `selectedIndex`.
float CalculatePercentSubHeroTotal(const HeroList& standardHeroes);

} // namespace kavo::MutualCalculator
