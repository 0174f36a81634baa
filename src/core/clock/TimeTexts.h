#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

#ifndef Q_MOC_RUN
#include "engine/text/Dates.h"
#endif

namespace kavo {

KAVO_ENUM(DateType, Local = 0, Utc = 1, Server = 2)
KAVO_ENUM(TimeType, Local = 0, Utc = 1)
KAVO_ENUM(DisplayFormat, Seconds = 0, MinutesSeconds = 1, HoursMinutesSeconds = 2, DaysHoursMinutes = 3,
          DaysHoursMinutesSeconds = 4)

/// How a short countdown is written.
class TimeConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(DateType, useDateType)

    /// "hh:mm:ss"; whole days are dropped.
    static QString FormattedTimeSpan(TimeSpan timeSpan) { return FormatTimeSpan(timeSpan, u"hh:mm:ss"); }
};

/// Shows the time that is left until a date.
class TimeCounter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, timeText)
    KAVO_FIELD(DisplayFormat, displayFormat, DisplayFormat::MinutesSeconds)
    KAVO_FIELD(bool, isShowSuffix, true)

    /// Its caller runs it. The last text stays when it ends.
    Routine CountingToDateTime(QDateTime target);
    void ResetCounting() { _isResetCounting = true; }

    static QString GetFormattedTimeString(TimeSpan timeSpan, DisplayFormat displayFormat, bool isShowSuffix);
    static TimeSpan DistanceBetween(const QDateTime& from, const QDateTime& to) { return TimeSpan(from.msecsTo(to)); }

private:
    void OnDisabled() override { ResetCounting(); }

    bool _isResetCounting = false;
};

/// Shows the date on which it was enabled.
class NowDateTimeText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, dateText)
    KAVO_FIELD(TimeType, timeType)
    KAVO_FIELD(QString, dateFormat, "dd/MM/yyyy")

private:
    void OnEnabled() override;
};

} // namespace kavo
