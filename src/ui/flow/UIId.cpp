#include "ui/flow/UIId.h"

namespace kavo {

KAVO_REGISTER(UIId)

} // namespace kavo

#include "moc_UIId.cpp"
