/*
 * Converts and compares dates given as QDateTime or as text. The text overloads parse first and
 * hand over to the QDateTime ones, and the questions about today all end in DistanceDay.
 */
#include "core/utils/DateTimeUtils.h"

#include "engine/core/Saturate.h"
#include "engine/time/Clock.h"

namespace kavo::Utils::DateTimeUtils {

QDateTime ToDateTime(const QString& text, const QString& format) {
    return ParseDate(text, format).value_or(ZeroDate());
}

QString ConvertToFormattedDateString(const QDateTime& date, const QString& format) {
    return FormatDate(date, format);
}

int DistanceDay(const QDateTime& start, const QDateTime& end) {
    // The time of day is ignored: 23:59 to 00:01 on the next date is 1 day.
    return Saturate<int>(start.date().daysTo(end.date()));
}

int DistanceDay(const QString& start, const QString& end, const QString& format) {
    return DistanceDay(ToDateTime(start, format), ToDateTime(end, format));
}

int DistanceDayFromToday(const QDateTime& date) {
    // On a device at UTC+7, 10 May begins at 17:00 UTC on 9 May, so 9 May gives 0 and 10 May gives
    // 1.
    return DistanceDay(Clock::LocalNow().date().startOfDay().toUTC(), date);
}

int DistanceDayFromToday(const QString& date, const QString& format) {
    return DistanceDayFromToday(ToDateTime(date, format));
}

bool IsTodayOrPast(const QDateTime& date) {
    return DistanceDayFromToday(date) <= 0;
}

QDateTime FromVietnameseTimeToGmt(const QDateTime& date) {
    // The fixed offset can change the date: 05:00 becomes 22:00 on the day before.
    return date.addDuration(-std::chrono::hours(7));
}

QString FromVietnameseDateToFormattedGmtString(const QString& date, const QString& format, const QString& gmtFormat) {
    return FormatDate(FromVietnameseTimeToGmt(ToDateTime(date, format)), gmtFormat);
}

} // namespace kavo::Utils::DateTimeUtils
