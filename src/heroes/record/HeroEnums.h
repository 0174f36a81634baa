#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

KAVO_ENUM(HeroElement, None = 0, Metal = 1, Wood = 2, Water = 3, Earth = 4, Fire = 5)
KAVO_ENUM_UNKNOWN(HeroElement, None)

KAVO_ENUM(HeroState, Free = 0, Bought = 1, Selling = 2, Burned = 3, Pending = 4, Staking = 5, Breeding = 6,
          ActiveTree = 7)

/// A body part's place in the record and in the id. Both hands are drawn from the one hand part.
KAVO_ENUM(BodyPartIndex, Face = 1, Hair = 2, Body = 3, FrontHand = 4, BackHand = -4, Leg = 5, Deco = 6)

/// The battle mode as the server spells it.
KAVO_ENUM(GameMode, PVE = 0, PVP = 1)

/// What a hero's `selectedIndex` stands for.
KAVO_ENUM(HeroRole, None = 0, Main = 1, Support1 = 2, Support2 = 3)

KAVO_ENUM(HeroAnimationState, None = 0, Idle = 1, Attack = 2)

/// Which selection the hero picker is serving.
KAVO_ENUM(SelectHeroMode, None = 0, Normal = 1, HeroTeam = 2, Breeding = 3, Fusion = 4, RestoreLevels = 5)

} // namespace kavo
