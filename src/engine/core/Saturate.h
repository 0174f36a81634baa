/*
 * Narrows numbers to an integer type by clamping, and adds or multiplies in 64 bits first so that
 * the clamp sees the true result or a detected overflow.
 */
#pragma once

#include <QtGlobal>

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace kavo {

/// The value as a `To`, or the nearest one that fits. A fraction is cut off, and NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    constexpr To Min = std::numeric_limits<To>::min();
    constexpr To Max = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value)) {
            return 0;
        }
        // The largest qint64 rounds up to 2^63 as a double, so `>=` also catches that value, whose
        // cast would be undefined.
        return value <= static_cast<From>(Min) ? Min : value >= static_cast<From>(Max) ? Max : static_cast<To>(value);
    } else {
        return std::cmp_less(value, Min) ? Min : std::cmp_greater(value, Max) ? Max : static_cast<To>(value);
    }
}

template <std::integral To = int>
constexpr To SaturatingAdd(qint64 left, qint64 right) {
    qint64 sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) {
        // A sum overflows when both operands have the same sign, so the sign of `left` gives the
        // direction.
        return left < 0 ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
    }
    return Saturate<To>(sum);
}

template <std::integral To = int>
constexpr To SaturatingMultiply(qint64 left, qint64 right) {
    qint64 product = 0;
    if (__builtin_mul_overflow(left, right, &product)) {
        return (left < 0) != (right < 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
    }
    return Saturate<To>(product);
}

} // namespace kavo
