#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The two draws of a cycle, spelt as on the wire.
KAVO_ENUM(LotteryType, DAILY = 0, JACKPOT = 1)
using LogLotteryType = LotteryType;

} // namespace kavo
