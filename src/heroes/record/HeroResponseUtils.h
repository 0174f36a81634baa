#pragma once

#include "heroes/record/HeroEnums.h"
#include "heroes/record/HeroResponse.h"

#include <optional>

/// The rules of a hero record, and of a team within a list of records.
namespace kavo::HeroResponseUtils {

/// Where in the id's text the element stands: it is the faction of the body.
inline constexpr int BodyElementIndex = 4;
inline constexpr int MainElementIndexLength = 1;

qint64 GetID(const HeroResponse& hero);
HeroElement GetElement(qint64 id);
HeroElement GetElement(const HeroResponse& hero);
HeroState GetState(const HeroResponse& hero);
float GetStatValue(const HeroResponse& hero, BodyPartIndex part);
/// The ordinal of the hero's next breeding.
int GetBreedingTime(const HeroResponse& hero);

/// The experience that a bar shows. An exact multiple of the level's size is a full bar, not an empty one.
int GetRealHeroExp(const HeroResponse& hero);
/// Previews gained experience until the server's next roster. A hero whose star has no level cap stays at its level.
HeroResponse& AddFakeExp(HeroResponse& hero, int expAdd);

/// The first record with that id, else one built from the id. For the player's own heroes the roster's is faster.
HeroResponse GetHeroInfo(const HeroList& heroes, qint64 id);

bool IsSelectedIndex(const HeroResponse& hero);
std::optional<HeroResponse> GetMainHero(const HeroList& heroes);
HeroList GetSubHeroes(const HeroList& heroes);
/// The team in slot order.
HeroList GetSelectedHeroes(const HeroList& heroes);
/// The team's ids without gaps, filled up with 0.
HeroIds GetSelectedHeroIdDefaultValueIfNull(const HeroList& heroes);
/// One id for each slot, 0 where the slot is empty.
HeroIds GetStandardBattleHeroId(const HeroList& heroes);

} // namespace kavo::HeroResponseUtils
