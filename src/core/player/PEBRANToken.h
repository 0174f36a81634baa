#pragma once

#include "core/player/Money.h"

namespace kavo {

/// The Pebran balance, which also follows the server's token notice and the claim of a piggy-bank day.
class PEBRANToken : public Money {
public:
    PEBRANToken();

private:
    /// Owns the subscriptions, which thus end with the balance.
    QObject _listener;
};

} // namespace kavo
