/*
 * Counts the second of the day and passes it to listeners when the wall clock's second changes.
 * The count starts from the device's UTC time and is set anew when a game configuration arrives,
 * less the lag each time. Additions and removals wait in lists of their own until `Tick` merges
 * them, so a callback can add or remove listeners without changing the list being walked.
 */
#include "core/clock/TimeManager.h"

#include "core/utils/DateTimeUtils.h"
#include "engine/core/Saturate.h"
#include "engine/platform/Application.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void TimeManager::OnCreated() {
    Application::SetRunInBackground(true);
    SetBehind(Clock::UtcNow());
    Listen(EventName::Server::LoadGameConfig, &TimeManager::SetServerSeconds);
    Each(FramePhase::Frame, &TimeManager::Tick);
}

void TimeManager::SetSeconds(int seconds) {
    // The second modulo brings negative input into 0 to 86399: ten seconds past midnight less the
    // lag is -5, which becomes 86395.
    _second = (seconds % SECOND_PER_DAY + SECOND_PER_DAY) % SECOND_PER_DAY;
}

QDateTime TimeManager::ServerNow() const {
    return Clock::UtcNow().addMSecs(_serverLeadMilliseconds);
}

void TimeManager::SetBehind(const QDateTime& now) {
    SetSeconds(ConvertDateTimeToSecond(now) - SECOND_DELAY);
}

void TimeManager::SetServerSeconds() {
    if (NetworkService::HasServerConfig()) {
        _serverTime = ConvertStringToDateTime(GameConfig().serverTime);
        // A server three seconds ahead of the device gives 3000, which `ServerNow` adds to the
        // device's clock. With `ZeroDate()` the lead is 0, so the device's time stands.
        _serverLeadMilliseconds = _serverTime == ZeroDate() ? 0 : Clock::UtcNow().msecsTo(_serverTime);
        SetBehind(_serverTime);
    }
}

void TimeManager::Add(const Listener& listener) {
    // Adding a listener whose removal still waits just cancels the removal; it is already active
    // and gets no immediate call.
    if (!_removeTimeEvents.removeOne(listener)) {
        _addTimeEvents.append(listener);
        listener.call(_second);
    }
}

void TimeManager::Remove(const Listener& listener) {
    // A removal with nothing to remove must not linger, or it would swallow the next `AddEvent`.
    if (!_addTimeEvents.removeOne(listener) && _updateTimeEvents.count(listener) > _removeTimeEvents.count(listener)) {
        _removeTimeEvents.append(listener);
    }
}

void TimeManager::Tick() {
    const int wallSecond = static_cast<int>(Clock::UnixMilliseconds() / 1000 % SECOND_PER_MINUTE);
    // Stops every frame but the first of each second. The initial -1 matches no second, so the
    // first frame ticks.
    if (wallSecond == std::exchange(_time, wallSecond)) {
        return;
    }
    AddPerSecond();
    _updateTimeEvents += std::exchange(_addTimeEvents, {});
    for (const Listener& removed : std::exchange(_removeTimeEvents, {})) {
        _updateTimeEvents.removeOne(removed);
    }
    _updateTimeEvents.removeIf([](const Listener& listener) { return !listener.owner.IsAlive(); });
    for (const Listener& listener : std::as_const(_updateTimeEvents)) {
        // An earlier callback in this loop may have destroyed this owner, so the sweep above is
        // not enough.
        if (listener.owner.IsAlive()) {
            Guarded(listener.owner.Object(), [&] { listener.call(_second); });
        }
    }
}

int TimeManager::ConvertDateTimeToSecond(const QDateTime& dateTime) {
    return dateTime.time().msecsSinceStartOfDay() / 1000;
}

int TimeManager::ConvertTimeSpanToSecond(TimeSpan timeSpan) {
    return Saturate<int>(timeSpan.count() / 1000);
}

QDateTime TimeManager::ConvertStringToDateTime(const QString& text) {
    return Utils::DateTimeUtils::ToDateTime(text, Utils::DateTimeUtils::OridaneFullDateFormat);
}

QString TimeManager::FormattedSeconds(int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / SECOND_PER_HOUR, seconds % SECOND_PER_HOUR / SECOND_PER_MINUTE,
                  seconds % SECOND_PER_MINUTE);
}

QDateTime TimeManager::UnixTimeStampToDateTime(qint64 milliseconds) {
    constexpr qint64 Year10000 = 253'402'300'800'000;
    // Clamps before shifting by seven hours: 25,200,000 becomes the epoch, and negative input
    // counts as 0.
    return QDateTime::fromMSecsSinceEpoch(std::clamp<qint64>(milliseconds, 0, Year10000 - 1) - UtcMilliSeconds);
}

KAVO_REGISTER(TimeManager)

} // namespace kavo

#include "moc_TimeManager.cpp"
