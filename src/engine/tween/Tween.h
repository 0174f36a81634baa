#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include "engine/core/CallbackOwner.h"

#include <QEasingCurve>

#include <functional>
#include <memory>
#include <vector>
#endif

namespace kavo {

/// In a scene: `Easing.OutQuad` and its kin.
using Ease = QEasingCurve::Type;

KAVO_ENUM(LoopType, Restart, BackAndForth, Incremental)

/// A handle to one running change of a value. It plays from the next frame on, whether the handle is kept or not,
/// and ends when its target is destroyed; deactivating the target does not end it.
class Tween {
public:
    /// Sets the value for a progress from 0 to 1; an overshooting ease or an incremental loop goes beyond.
    using Apply = std::function<void(double progress)>;

    Tween() = default;
    Tween(const QObject* target, double duration, Apply apply);

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(double seconds) const;
    /// A negative count loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(const QString& id) const;
    /// Not called when the tween is killed or `owner` is gone.
    Tween OnComplete(const QObject* owner, std::function<void()> callback) const;

    /// Stops where it is, without completing.
    void Kill() const;
    bool IsPlaying() const;

    static void Kill(const QString& id);
    static void KillAllOf(const QObject* target);

private:
    friend class TweenPlayer;
    struct State;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> _state;
};

/// Advances the run's tweens, oldest first, so that of two tweens on one value the newer one shows.
class TweenPlayer {
public:
    void Advance(double seconds);

private:
    friend class Tween;

    std::vector<std::shared_ptr<Tween::State>> _tweens;
};

} // namespace kavo
