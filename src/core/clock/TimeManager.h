#pragma once

#include "core/startup/Singleton.h"

#ifndef Q_MOC_RUN
#include "engine/text/Dates.h"

#include <any>
#endif

namespace kavo {

/// The game clock: the second of the day, kept a little behind the server's, and the one tick that all per-second
/// work listens to.
class TimeManager : public Singleton<TimeManager> {
    KAVO_COMPONENT

    static constexpr int SECOND_PER_DAY = 86400;
    static constexpr int SECOND_PER_HOUR = 3600;
    static constexpr int SECOND_PER_MINUTE = 60;
    static constexpr int MINUTE_PER_HOUR = 60;
    static constexpr int SECOND_DELAY = 15;
    static constexpr int MinYear = 1970;
    static constexpr int MinValueDateTime = 1;
    /// The server's log times are this far ahead of UTC.
    static constexpr qint64 UtcMilliSeconds = 25'200'000;

    int Seconds() const { return _second; }
    void SetSeconds(int seconds);
    /// As the last game configuration gave it; it does not advance.
    const QDateTime& ServerTime() const { return _serverTime; }
    /// That time as it has advanced since, without the lag; the device's own until a configuration gives one.
    QDateTime ServerNow() const;

    /// Calls `method` with the second of the day, now and at every tick, until it is removed or `owner` is destroyed.
    template <class Owner, class Method>
    void AddEvent(Owner* owner, Method method) {
        Add(MakeListener(owner, method));
    }

    /// Takes effect at the next tick.
    template <class Owner, class Method>
    void RemoveEvent(Owner* owner, Method method) {
        Remove(MakeListener(owner, method));
    }

    void AddSeconds(int seconds) { SetSeconds(_second + seconds % SECOND_PER_DAY); }
    void AddPerSecond() { AddSeconds(1); }

    static int ConvertDateTimeToSecond(const QDateTime& dateTime);
    static int ConvertDateToSecond(const QDateTime& dateTime) { return ConvertDateTimeToSecond(dateTime); }
    static int ConvertTimeSpanToSecond(TimeSpan timeSpan);
    static QDateTime ConvertStringToDateTime(const QString& text);
    /// "25:01:01": the hours go on past a day.
    static QString FormattedSeconds(int seconds);
    static QString FormattedTimeSpan(TimeSpan timeSpan) { return FormattedSeconds(ConvertTimeSpanToSecond(timeSpan)); }
    /// One of the server's log times in the device's local time.
    static QDateTime UnixTimeStampToDateTime(qint64 milliseconds);
    static qint64 ConvertUnixTimeToMilliSeconds(const QDateTime& dateTime) { return dateTime.toMSecsSinceEpoch(); }
    static qint64 ConvertUnixTimeToSeconds(const QDateTime& dateTime) { return dateTime.toSecsSinceEpoch(); }

private:
    struct Listener {
        CallbackOwner owner;
        std::any method;
        bool (*isSameMethod)(const std::any&, const std::any&);
        std::function<void(int)> call;

        bool operator==(const Listener& other) const {
            return owner.Object() == other.owner.Object() && method.type() == other.method.type() &&
                   isSameMethod(method, other.method);
        }
    };

    template <class Owner, class Method>
    static Listener MakeListener(Owner* owner, Method method) {
        const auto isSame = [](const std::any& left, const std::any& right) {
            return std::any_cast<Method>(left) == std::any_cast<Method>(right);
        };
        return {owner, method, isSame, std::bind_front(method, owner)};
    }

    void OnCreated() override;
    void Add(const Listener& listener);
    void Remove(const Listener& listener);
    void SetBehind(const QDateTime& now);
    void SetServerSeconds();
    void Tick();

    int _second = 0;
    QDateTime _serverTime = ZeroDate();
    qint64 _serverLeadMilliseconds = 0;
    /// The wall clock's second of the minute at the last tick.
    int _time = -1;
    QList<Listener> _updateTimeEvents;
    QList<Listener> _addTimeEvents;
    QList<Listener> _removeTimeEvents;
};

} // namespace kavo
