#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The kind of battle that the player is set to fight: the bus data "BattleMode".
KAVO_ENUM(BattleMode, None = -1, PvP = 0, PvE = 1)

/// Whose side of a battle a row or a widget is about.
KAVO_ENUM(Owner, Self = 0, Opponent = 1)

} // namespace kavo
