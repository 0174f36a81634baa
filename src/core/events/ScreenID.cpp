/*
 * Registers `ScreenID` through `KAVO_REGISTER`, and holds no other code.
 */
#include "core/events/ScreenID.h"

namespace kavo {

KAVO_REGISTER(ScreenID)

} // namespace kavo

#include "moc_ScreenID.cpp"
