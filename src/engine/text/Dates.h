#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace kavo {

using TimeSpan = std::chrono::milliseconds;

/// 0001-01-01 00:00:00, which stands for "no date".
QDateTime ZeroDate();

/// Writes a date in en-US, as its own zone shows it. A pattern is made of d, M, y, H, h, m, s and tt, with a backslash
/// before a letter that stands for itself; "f" alone is the long form, and the empty pattern the general one.
QString FormatDate(const QDateTime& date, QStringView pattern = {});

/// Reads a text that follows the pattern exactly. A text names no zone, so the caller says which one is meant.
std::optional<QDateTime> ParseDate(QStringView text, QStringView pattern, Qt::TimeSpec zone = Qt::UTC);

/// Writes the components d, h, m and s of a span's length; the empty pattern gives "[-][d.]hh:mm:ss".
QString FormatTimeSpan(TimeSpan span, QStringView pattern = {});

} // namespace kavo
