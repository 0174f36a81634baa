#include "wallet/chain/Web3Convert.h"

#include "engine/core/Saturate.h"
#include "engine/text/Numbers.h"

namespace kavo::Web3Convert {

std::optional<int> EtherToInt(const QString& value, int decimals) {
    const std::optional<BigInteger> amount = BigInteger::Parse(value);
    if (!amount) {
        return std::nullopt;
    }
    // The game counts a token with other decimals in billions.
    constexpr int BillionDigits = 9;
    const int droppedDigits = decimals == EtherDecimals ? decimals : decimals + BillionDigits;
    const bool isNegative = *amount < 0;
    const QString digits = amount->ToString().mid(isNegative ? 1 : 0);
    if (digits.size() <= droppedDigits) {
        return 0;
    }
    const qint64 whole = ParseLong(digits.chopped(droppedDigits)).value_or(std::numeric_limits<qint64>::max());
    return Saturate<int>(isNegative ? -whole : whole);
}

BigInteger IntToEther(int value) {
    // Digits followed by zeros always read back, so the fallback is never taken.
    return BigInteger::Parse(QString::number(value) + QString(EtherDecimals, '0')).value_or(BigInteger{});
}

} // namespace kavo::Web3Convert
