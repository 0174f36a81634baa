#pragma once

#include "engine/text/Dates.h"

namespace kavo::Utils::DateTimeUtils {

inline const QString FranceFormatDate = "dd-MM-yyyy";
inline const QString OridaneFullDateFormat = "dd-MMM-yyyy HH:mm:ss";
inline const QString OridaneOnlyDayFormat = "MMM dd, yyyy";
inline const QString FullFranceFormatDate = "dd-MM-yyyy HH:mm:ss";

/// The server's texts are in UTC. One that does not follow the format gives `ZeroDate()`.
QDateTime ToDateTime(const QString& text, const QString& format);
QString ConvertToFormattedDateString(const QDateTime& date, const QString& format);

/// Whole days between the calendar dates; negative when `end` is earlier.
int DistanceDay(const QDateTime& start, const QDateTime& end);
int DistanceDay(const QString& start, const QString& end, const QString& format);
/// Counts from the UTC date on which the device's day began.
int DistanceDayFromToday(const QDateTime& date);
int DistanceDayFromToday(const QString& date, const QString& format);
bool IsTodayOrPast(const QDateTime& date);

QDateTime FromVietnameseTimeToGmt(const QDateTime& date);
QString FromVietnameseDateToFormattedGmtString(const QString& date, const QString& format, const QString& gmtFormat);

} // namespace kavo::Utils::DateTimeUtils
