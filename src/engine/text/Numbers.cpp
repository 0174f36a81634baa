/*
 * Reads and writes numbers independently of the host's locale. Parsing goes through
 * `std::from_chars` and must use up the whole text. Writing turns the value into decimal digits
 * and the place of the decimal point, rounds those digits, and lays them out as the format asks,
 * so no binary arithmetic takes part in the rounding.
 */
#include "engine/text/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kavo {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int LongDigits = 19;

template <class Number>
std::optional<Number> ParseNumber(QStringView text) {
    QByteArray ascii = text.trimmed().toLatin1();
    // `from_chars` knows no plus sign, so one is removed; "+-5" keeps its plus and therefore
    // fails.
    if (ascii.startsWith('+') && !ascii.startsWith("+-")) {
        ascii.remove(0, 1);
    }
    Number value{};
    const auto [rest, error] = std::from_chars(ascii.cbegin(), ascii.cend(), value);
    // "1,000" stops at the comma and is refused. The last test is for "inf" and "nan", which
    // `from_chars` accepts.
    if (error != std::errc() || rest != ascii.cend() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// A number as decimal digits, so that rounding sees 2.675 and not the binary fraction just below it.
class DecimalDigits {
public:
    // Cutting the sign off the text avoids negating the value, which would overflow for the
    // smallest qint64. `_isNegative` must stay declared before `_digits`, as it is used to
    // initialise it.
    explicit DecimalDigits(qint64 value) : _isNegative(value < 0), _digits(std::to_string(value).substr(_isNegative)) {
        _point = Count();
    }

    template <std::floating_point Real>
    explicit DecimalDigits(Real value) : _isNegative(value < 0) {
        std::array<char, 32> buffer{};
        // Gives the shortest digits that read back as the same value: 2.675 becomes "2.675e+00".
        // The buffer starts zeroed, which ends the text.
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value), std::chars_format::scientific);
        const std::string text = buffer.data();
        const std::size_t exponent = text.find('e');
        _digits = text.substr(0, exponent);
        std::erase(_digits, '.');
        // The point stands one place past the exponent: 0.05 is "5e-02", so the digits are "5" and
        // the point is at -1.
        _point = std::stoi(text.substr(exponent + 1)) + 1;
        // Removes noise beyond 15 digits: 0.30000000000000004 becomes 0.3.
        RoundToCount(DoubleDigits);
    }

    // Moving the point is exact, where multiplying the binary value might not be.
    void MultiplyByHundred() { _point += 2; }

    QString Fixed(int minWhole, int minDecimals, int maxDecimals, bool isGrouped) {
        // For 2.675 with 2 decimals this keeps 1 + 2 = 3 digits, and the 5 after them rounds 2.67
        // up to 2.68.
        RoundToCount(_point + maxDecimals);
        // Tested after rounding, so that -0.001 with 2 decimals gives "0.00" without a sign.
        QString text = _isNegative && Count() > 0 ? "-" : "";
        // `place` counts down to the units. Zero has no digits left here, so `minWhole` alone
        // decides how many are written.
        for (int place = std::max(minWhole, Count() > 0 ? _point : 0); place > 0; --place) {
            text += DigitAt(_point - place);
            // A comma follows places 4, 7 and so on, as in "1,234,567".
            if (isGrouped && place > 1 && place % 3 == 1) {
                text += ',';
            }
        }
        const int decimals = std::max(minDecimals, Count() - _point);
        if (decimals > 0) {
            text += '.';
        }
        for (int place = 0; place < decimals; ++place) {
            text += DigitAt(_point + place);
        }
        return text;
    }

    QString General(int significantDigits) {
        // Rounding comes before the exponent is taken, because a carry can raise it.
        RoundToCount(significantDigits);
        const int exponent = _point - 1;
        // 0.0001 is still written out, while 0.00001 becomes "1E-05"; at 15 digits, 1e15 becomes
        // "1E+15".
        if (exponent > -5 && exponent < significantDigits) {
            return Fixed(1, 0, Count() - _point, false);
        }
        _point = 1;
        return Fixed(1, 0, Count(), false) + QString::asprintf("E%+03d", exponent);
    }

private:
    int Count() const { return static_cast<int>(_digits.size()); }
    // Places outside the stored digits read as zero, which supplies the padding on both sides.
    char DigitAt(int index) const { return index >= 0 && index < Count() ? _digits[index] : '0'; }

    /// Keeps `count` digits at most, and no trailing zero.
    void RoundToCount(int count) {
        const bool roundsUp = DigitAt(count) >= '5';
        _digits.resize(std::clamp(count, 0, Count()));
        // When rounding up, trailing nines would turn into zeros, so they are dropped and the
        // digit before them is raised: 1.999 to 2 decimals goes from "199" to "1" to "2".
        _digits.erase(_digits.find_last_not_of(roundsUp ? '9' : '0') + 1);
        // Nothing but nines, or no digits at all, carries into a new leading place: 9.99 to one
        // decimal becomes "1" with the point at 2, which is 10.0.
        if (roundsUp && _digits.empty()) {
            _digits += '1';
            ++_point;
        } else if (roundsUp) {
            ++_digits.back();
        } else if (_digits.empty()) {
            // Zero gets a fixed point, so that `General` sees exponent 0.
            _point = 1;
        }
    }

    bool _isNegative;
    std::string _digits;
    /// How many of the digits stand before the decimal point; it can lie outside them.
    int _point = 0;
};

QString FormatByPicture(DecimalDigits number, QStringView picture) {
    const qsizetype point = picture.contains('.') ? picture.indexOf('.') : picture.size();
    const QStringView whole = picture.left(point);
    const QStringView fraction = picture.mid(point + 1);
    // Zeros set the least number of digits, and the fraction's length sets the most decimals:
    // "#,0.0#" writes 1234.5 as "1,234.5".
    return number.Fixed(static_cast<int>(whole.count('0')), static_cast<int>(fraction.count('0')),
                        static_cast<int>(fraction.size()), whole.contains(','));
}

QString FormatDigits(DecimalDigits number, QStringView format, int significantDigits) {
    if (format.isEmpty()) {
        return number.General(significantDigits);
    }
    // Pictures are recognised first; what remains is a letter with an optional precision.
    if (std::ranges::all_of(format, [](QChar symbol) { return QStringView(u"0#,.").contains(symbol); })) {
        return FormatByPicture(number, format);
    }
    const int precision = ParseInt(format.mid(1)).value_or(2);
    switch (format.front().toUpper().unicode()) {
    case 'D':
        // The number is a minimum width here, not a count of decimals: "D3" writes 7 as "007".
        return number.Fixed(std::max(1, ParseInt(format.mid(1)).value_or(1)), 0, 0, false);
    case 'F':
        return number.Fixed(1, precision, precision, false);
    case 'N':
        return number.Fixed(1, precision, precision, true);
    case 'P':
        number.MultiplyByHundred();
        return number.Fixed(1, precision, precision, true) + '%';
    default:
        throw std::invalid_argument("Unknown number format: " + format.toString().toStdString());
    }
}

template <class Real>
QString FormatReal(Real value, QStringView format, int significantDigits) {
    // `DecimalDigits` needs an exponent in the text, which infinities and NaN do not have.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    return FormatDigits(DecimalDigits(value), format, significantDigits);
}

} // namespace

std::optional<int> ParseInt(QStringView text) {
    return ParseNumber<int>(text);
}

std::optional<qint64> ParseLong(QStringView text) {
    return ParseNumber<qint64>(text);
}

std::optional<float> ParseFloat(QStringView text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(QStringView text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(QStringView text) {
    const QString word = text.trimmed().toString().toLower();
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

QString FormatNumber(qint64 value, QStringView format) {
    // 19 digits hold the largest qint64, so the general form neither rounds it nor resorts to an
    // exponent.
    return FormatDigits(DecimalDigits(value), format, LongDigits);
}

QString FormatNumber(int value, QStringView format) {
    // The conversion selects the qint64 overload; a plain int would call this function again.
    return FormatNumber(qint64{value}, format);
}

QString FormatNumber(float value, QStringView format) {
    return FormatReal(value, format, FloatDigits);
}

QString FormatNumber(double value, QStringView format) {
    return FormatReal(value, format, DoubleDigits);
}

} // namespace kavo
