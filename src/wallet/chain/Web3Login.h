#pragma once

#include "engine/time/Task.h"

namespace kavo {

/// The wallet's side of a login.
struct Web3Login {
    /// A phone has no wallet, so the answer, a frame later, is the empty text.
    static Task<QString> GetAccount();
};

} // namespace kavo
