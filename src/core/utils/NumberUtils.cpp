/*
 * Turns numbers into display text, rounding first where decimals are kept.
 */
#include "core/utils/NumberUtils.h"

#include "engine/text/Format.h"

#include <cmath>

namespace kavo::Utils::NumberUtils {
namespace {

// The default rounding mode sends midpoints to the even digit: 2.5 with no decimals gives 2, and
// 3.5 gives 4.
double RoundToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace

QString FormattedNumber(double value) {
    return Format("{0:N0}", value);
}

QString FormattedNumber(float value, int round) {
    return FormatNumber(RoundToEven(value, round));
}

QString FormattedPercent(float value) {
    // Three decimals of the fraction leave one in the percentage.
    return Format("{0}%", RoundToEven(value, 3) * 100);
}

QString FormattedFraction(double numerator, double denominator) {
    return Format("{0:N0} / {1:N0}", numerator, denominator);
}

} // namespace kavo::Utils::NumberUtils
