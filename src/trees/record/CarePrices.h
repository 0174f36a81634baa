#pragma once

#include "core/player/Money.h"
#include "net/config/TreeConfig.h"

namespace kavo {

/// The configuration's tree table; null unless a player is logged in and the configuration has arrived.
const Config::TreeConfig* FindTreeConfig();

/// What one watering and one fertilising cost in a currency.
struct CarePrices {
    int watering = 0;
    int fertilizing = 0;

    /// Both are 0 without a configuration, and in a currency that cannot pay for care.
    static CarePrices In(MoneyType currency);
    int Total(int waterings, int fertilizings) const;
};

} // namespace kavo
