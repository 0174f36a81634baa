#pragma once

#include "core/player/Money.h"

namespace kavo {

class Web3Token;

/// The tokens whose balance only the chain knows.
KAVO_ENUM(CoinType, Kavo = 1, Solix = 2, BUsd = 3)

/// Both throw for a value that is no member.
namespace CoinTypeExtension {

MoneyType ToMoneyType(CoinType coinType);
const Web3Token& GetWeb3Token(CoinType coinType);

} // namespace CoinTypeExtension

} // namespace kavo
