#pragma once

#include "login/account/AccountRole.h"
#include "login/account/LoginResponse.h"
#include "net/link/Envelope.h"

namespace kavo {

/// What every kind of login does with its reply: a good one names the player, their `mode` and two balances, and
/// drops all that the client held for an earlier player.
void ApplyLoginReply(const MessageResponse<LoginResponse>& reply, LoginMode& mode);

/// The mode of the login that a service's last good reply made, which each login sets afresh.
struct LoginModeHeld {
    LoginMode loginMode = LoginMode::MetaMask;
};

} // namespace kavo
