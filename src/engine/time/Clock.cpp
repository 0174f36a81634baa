/*
 * Keeps game time, which moves only through `Advance`, and derives the date, paced steps and fixed
 * steps from it.
 */
#include "engine/time/Clock.h"

#include "engine/core/Game.h"

#include <cmath>

namespace kavo {

double Clock::Time() {
    return PerGame<Clock>()._time;
}

double Clock::DeltaTime() {
    return PerGame<Clock>()._deltaTime;
}

bool Clock::IsPaceStep(double pace) {
    const Clock& clock = PerGame<Clock>();
    // True when the last advance crossed a multiple of 1/pace: at pace 2, going from 0.49 to 0.51
    // moves the floor from 0 to 1.
    return pace <= 0 || std::floor(clock._time * pace) != std::floor((clock._time - clock._deltaTime) * pace);
}

qint64 Clock::FrameCount() {
    return PerGame<Clock>()._frameCount;
}

QDateTime Clock::UtcNow() {
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Qt::UTC);
}

qint64 Clock::UnixMilliseconds() {
    const auto& start = PerGame<Clock>()._unixMillisecondsAtStart;
    // Once `SetNow` has been called, the date follows game time instead of the system clock.
    return start ? *start + qRound64(Time() * 1000) : QDateTime::currentMSecsSinceEpoch();
}

void Clock::SetNow(const QDateTime& now) {
    // Time already elapsed is subtracted, so that adding it back yields `now`.
    PerGame<Clock>()._unixMillisecondsAtStart = now.toMSecsSinceEpoch() - qRound64(Time() * 1000);
}

void Clock::Advance(double seconds) {
    _time += seconds;
    _deltaTime = seconds;
    ++_frameCount;
}

int Clock::TakeFixedSteps() {
    // The small addend keeps a sum that falls just short of a step from delaying it.
    const auto due = static_cast<qint64>(_time / FixedStep + 1e-6);
    return static_cast<int>(due - std::exchange(_fixedStepsTaken, due));
}

} // namespace kavo
