/*
 * Holds a whole number as canonical decimal text, without a plus sign, leading zeros or "-0", so
 * equality can compare strings. Byte conversion and ordering go through Boost's integers.
 */
#include "engine/text/BigInteger.h"

#include <QRegularExpression>

#include <boost/multiprecision/cpp_int.hpp>

namespace kavo {
namespace {

boost::multiprecision::cpp_int ToBoost(const BigInteger& number) {
    // Relies on the canonical form: Boost would read a leading zero as the mark of an octal
    // number.
    return boost::multiprecision::cpp_int(number.ToString().toStdString());
}

} // namespace

std::optional<BigInteger> BigInteger::Parse(QStringView text) {
    // The last group needs one digit, so "007" captures "7" and "000" captures "0".
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("(?:(-)|\\+)?0*([0-9]+)"));
    const QString trimmed = text.trimmed().toString();
    if (trimmed.size() > MaxDigits) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    BigInteger number;
    // Zero keeps the default text, which turns "-0" into "0".
    if (match.captured(2) != "0") {
        number._decimal = match.captured(1) + match.captured(2);
    }
    return number;
}

BigInteger BigInteger::FromBigEndian(QByteArrayView bytes) {
    boost::multiprecision::cpp_int value;
    for (const char byte : bytes) {
        // The cast keeps bytes from 128 up positive; 01 02 gives 1 * 256 + 2 = 258.
        value = value * 256 + static_cast<unsigned char>(byte);
    }
    BigInteger number;
    number._decimal = QString::fromStdString(value.str());
    return number;
}

std::optional<QByteArray> BigInteger::ToBigEndian(int size) const {
    boost::multiprecision::cpp_int rest = ToBoost(*this);
    QByteArray bytes(size, '\0');
    // Fills from the last byte backwards. A negative number skips the loop and, like one that is
    // too large, leaves a nonzero rest.
    for (int index = size - 1; index >= 0 && rest > 0; --index) {
        bytes[index] = static_cast<char>(static_cast<unsigned>(rest % 256));
        rest /= 256;
    }
    return rest == 0 ? std::optional(bytes) : std::nullopt;
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    // Compared as numbers, since as text "10" would sort before "9".
    return ToBoost(*this).compare(ToBoost(other)) <=> 0;
}

} // namespace kavo
