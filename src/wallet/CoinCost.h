#pragma once

namespace kavo {

/// A price that is paid in two tokens at once.
struct CoinCost {
    int pebran = 0;
    int kavo = 0;

    bool operator==(const CoinCost&) const = default;
};

} // namespace kavo
