#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The kind of battle that the player is set to fight: the bus data "BattleMode".
KAVO_ENUM(BattleMode, None = -1, PvP = 0, PvE = 1)

/// Whose side of a battle a row or a widget is about.
KAVO_ENUM(Owner, Self = 0, Opponent = 1)

/// How a battle ended for the player.
KAVO_ENUM(ResultBattle, Victory = 0, Lose = 1, Draw = 2)

/// Why a player left a battle before its end; a battle's end names it in text.
KAVO_ENUM(SkipGameMode, PLAYER_DISCONNECT = 1)

/// Whether an emotion is a sticker or a text bubble.
KAVO_ENUM(EmotionType, Sticker = 1, Text = 2)

} // namespace kavo
