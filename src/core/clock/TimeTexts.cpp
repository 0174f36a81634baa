/*
 * Writes times to labels: a countdown that refreshes after each one-second wait, and a date that
 * is written once on enabling. The countdown is a coroutine that ends when its target has passed,
 * its component is gone or `ResetCounting` has set the shared flag.
 */
#include "core/clock/TimeTexts.h"

#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace kavo {

Routine TimeCounter::CountingToDateTime(QDateTime target) {
    // The component may be destroyed during the wait, so the loop tests this pointer before it
    // reads any member.
    const QPointer<TimeCounter> self(this);
    _isResetCounting = false;
    // A past target is raised to zero and so shown once. The later value is not clamped, and a
    // negative one ends the loop.
    TimeSpan left = std::max(DistanceBetween(Clock::UtcNow(), target), TimeSpan::zero());
    while (self && !_isResetCounting && left >= TimeSpan::zero()) {
        timeText->SetText(GetFormattedTimeString(left, displayFormat, isShowSuffix));
        co_await Seconds(1);
        left = DistanceBetween(Clock::UtcNow(), target);
    }
}

QString TimeCounter::GetFormattedTimeString(TimeSpan timeSpan, DisplayFormat displayFormat, bool isShowSuffix) {
    const auto part = [isShowSuffix](qint64 value, const char* suffix, QStringView format = u"D2") {
        return FormatNumber(value, format) + (isShowSuffix ? suffix : "");
    };
    const qint64 seconds = timeSpan.count() / 1000;
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const QStringList components = {part(hours / 24, " d", {}), part(hours % 24, " h"), part(minutes % 60, " m"),
                                    part(seconds % 60, " s")};
    // The leading unit is not wrapped: 90061 seconds give "1501 m : 01 s" in minutes, but "1 d :
    // 01 h : 01 m : 01 s" with days.
    switch (displayFormat) {
    case DisplayFormat::Seconds:
        return part(seconds, " s");
    case DisplayFormat::MinutesSeconds:
        return part(minutes, " m") + " : " + components.last();
    case DisplayFormat::HoursMinutesSeconds:
        return part(hours, " h") + " : " + components.last(2).join(" : ");
    case DisplayFormat::DaysHoursMinutes:
        return components.first(3).join(" : ");
    case DisplayFormat::DaysHoursMinutesSeconds:
        return components.join(" : ");
    }
    return FormatTimeSpan(timeSpan);
}

void NowDateTimeText::OnEnabled() {
    dateText->SetText(FormatDate(timeType == TimeType::Utc ? Clock::UtcNow() : Clock::LocalNow(), dateFormat));
}

KAVO_REGISTER(DateType, TimeType, DisplayFormat, TimeConfig, TimeCounter, NowDateTimeText)

} // namespace kavo

#include "moc_TimeTexts.cpp"
