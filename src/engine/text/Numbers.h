#pragma once

#include <QString>

#include <optional>

namespace kavo {

/// Each reads the whole text, give or take surrounding blanks, whatever the host's locale. Group separators, a value
/// out of range, NaN and infinities give none.
std::optional<int> ParseInt(QStringView text);
std::optional<qint64> ParseLong(QStringView text);
std::optional<float> ParseFloat(QStringView text);
std::optional<double> ParseDouble(QStringView text);

/// "true" or "false" in any case.
std::optional<bool> ParseBool(QStringView text);

/// Writes a number in en-US. The format is "N2" (grouped), "F2" (fixed), "P2" (percent), "D2" (whole and padded), a
/// picture such as "00" or "#,0.0#", or empty for the general form: 7 significant digits for a float, 15 for a double.
/// A midpoint rounds away from zero.
QString FormatNumber(qint64 value, QStringView format = {});
QString FormatNumber(int value, QStringView format = {});
QString FormatNumber(float value, QStringView format = {});
QString FormatNumber(double value, QStringView format = {});

} // namespace kavo
