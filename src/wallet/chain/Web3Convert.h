#pragma once

#include "engine/text/BigInteger.h"

namespace kavo::Web3Convert {

inline constexpr int EtherDecimals = 18;

/// The whole tokens in an on-chain amount, saturated. None for a text that is no number.
std::optional<int> EtherToInt(const QString& value, int decimals);
BigInteger IntToEther(int value);

} // namespace kavo::Web3Convert
