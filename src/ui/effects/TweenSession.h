#pragma once

#include "engine/tween/Tween.h"

#include <QStringList>

namespace kavo {

/// The tweens that one widget has started, so that it can cancel them together; and a short lock after a click.
class TweenSession {
public:
    /// Remembers tweens that are already playing.
    void Start(const QList<Tween>& tweens);
    /// Kills them where they are.
    void Cancel();
    /// Cancels, then starts.
    void Replace(const QList<Tween>& tweens);

    void Lock(double seconds);
    bool IsLock() const;

private:
    QStringList _currentTweenIds;
    double _lockSeconds = 0;
    qint64 _lockedAt = 0;
};

} // namespace kavo
