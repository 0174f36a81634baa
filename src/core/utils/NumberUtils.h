#pragma once

#include <QString>

namespace kavo::Utils::NumberUtils {

/// "1,234,568". It takes a double so that a whole balance keeps every digit.
QString FormattedNumber(double value);
/// Rounded to `round` decimals, a midpoint to the even digit, without group separators.
QString FormattedNumber(float value, int round);
/// 0.12345 gives "12.3%".
QString FormattedPercent(float value);
QString FormattedFraction(double numerator, double denominator);

} // namespace kavo::Utils::NumberUtils
