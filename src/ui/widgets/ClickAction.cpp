/*
 * Registers the base that routes a button's click to `OnClick`.
 */
#include "ui/widgets/ClickAction.h"

namespace kavo {

KAVO_REGISTER(ClickAction)

} // namespace kavo

#include "moc_ClickAction.cpp"
