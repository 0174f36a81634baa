/*
 * Registers the enum and the two components, whose code is in the header.
 */
#include "ui/controllers/LegacyUIMember.h"

namespace kavo::DV::UI {

KAVO_REGISTER(UIMemberDefaultType, UIMember, ScreenDefine)

} // namespace kavo::DV::UI

#include "moc_LegacyUIMember.cpp"
