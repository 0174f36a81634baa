/*
 * Registers the draw enum and includes its generated meta-object code.
 */
#include "lottery/services/LotteryType.h"

namespace kavo {

KAVO_REGISTER(LotteryType)

} // namespace kavo

#include "moc_LotteryType.cpp"
