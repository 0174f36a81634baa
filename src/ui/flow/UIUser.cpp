/*
 * Registers UIUser, whose targets UIObject reads on opening and closing.
 */
#include "ui/flow/UIUser.h"

namespace kavo {

KAVO_REGISTER(UIUser)

} // namespace kavo

#include "moc_UIUser.cpp"
