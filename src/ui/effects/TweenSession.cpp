/*
 * Tags tweens with unique ids, so that a session can kill its own without touching others on the
 * same item, and times a lock by the clock.
 */
#include "ui/effects/TweenSession.h"

#include "engine/time/Clock.h"

#include <QUuid>

namespace kavo {

void TweenSession::Start(const QList<Tween>& tweens) {
    for (const Tween& tween : tweens) {
        _currentTweenIds.append(QUuid::createUuid().toString());
        tween.SetId(_currentTweenIds.last());
    }
}

void TweenSession::Cancel() {
    for (const QString& id : std::exchange(_currentTweenIds, {})) {
        Tween::Kill(id);
    }
}

void TweenSession::Replace(const QList<Tween>& tweens) {
    Cancel();
    Start(tweens);
}

void TweenSession::Lock(double seconds) {
    _lockSeconds = seconds;
    _lockedAt = Clock::UnixMilliseconds();
}

bool TweenSession::IsLock() const {
    // A lock of 0.5 s still holds at 499 ms and is over at 500.
    return static_cast<double>(Clock::UnixMilliseconds() - _lockedAt) < _lockSeconds * 1000;
}

} // namespace kavo
