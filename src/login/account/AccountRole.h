#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The role that a password belongs to.
KAVO_ENUM(AccountRole, None = 0, Master = 1, Slave = 2)

/// How the player logged in, which decides the features they may use.
KAVO_ENUM(LoginMode, MetaMask = 0, Slave = 1, Master = 2)

} // namespace kavo
