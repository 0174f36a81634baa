#include "battle/BattleMode.h"

namespace kavo {

KAVO_REGISTER(BattleMode, Owner)

} // namespace kavo

#include "moc_BattleMode.cpp"
