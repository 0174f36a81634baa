/*
 * Registers both enums of the header with the reflection layer.
 */
#include "login/account/AccountRole.h"

namespace kavo {

KAVO_REGISTER(AccountRole, LoginMode)

} // namespace kavo

#include "moc_AccountRole.cpp"
