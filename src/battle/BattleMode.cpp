/*
 * Registers the battle enumerations and includes the moc code for them.
 */
#include "battle/BattleMode.h"

namespace kavo {

KAVO_REGISTER(BattleMode, Owner, ResultBattle, SkipGameMode, EmotionType)

} // namespace kavo

#include "moc_BattleMode.cpp"
