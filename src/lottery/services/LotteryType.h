#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The two draws of a cycle, spelt as on the wire. A server may name a draw that this client does not know.
KAVO_ENUM(LotteryType, DAILY = 0, JACKPOT = 1, Unknown = 2)
KAVO_ENUM_UNKNOWN(LotteryType, Unknown)
using LogLotteryType = LotteryType;

} // namespace kavo
