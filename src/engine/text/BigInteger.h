#pragma once

#include <QByteArray>
#include <QString>

#include <compare>
#include <optional>

namespace kavo {

/// A signed whole number beyond 64 bits, such as an on-chain amount.
class BigInteger {
public:
    static constexpr int MaxDigits = 1000;

    BigInteger(qint64 value = 0) : _decimal(QString::number(value)) {}

    /// Decimal digits with an optional sign, `MaxDigits` at most.
    static std::optional<BigInteger> Parse(QStringView text);
    static BigInteger FromBigEndian(QByteArrayView bytes);

    const QString& ToString() const { return _decimal; }
    /// None when the number is negative or needs more than `size` bytes.
    std::optional<QByteArray> ToBigEndian(int size) const;

    bool operator==(const BigInteger& other) const = default;
    std::strong_ordering operator<=>(const BigInteger& other) const;

private:
    QString _decimal;
};

} // namespace kavo
