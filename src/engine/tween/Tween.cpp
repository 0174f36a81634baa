/*
 * Turns elapsed frame time into an eased progress and hands it to each tween's `Apply`. The
 * player's list owns the states and a `Tween` refers to one weakly, so the setters and `Kill`
 * change nothing once the state is gone. Killing sets a flag, which is safe in the middle of a
 * pass because states are erased after the loop.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Game.h"

#include <cmath>

namespace kavo {

struct Tween::State {
    CallbackOwner target;
    double duration;
    Apply apply;
    QEasingCurve curve{QEasingCurve::OutQuad};
    // Negative while a delay runs; `Advance` applies nothing until it reaches 0.
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    QString id;
    CallbackOwner completionOwner;
    std::function<void()> onComplete;
    bool over = false;

    bool IsPlaying() const { return !over && target.IsAlive(); }

    // In the third loop (`loop` 2), 0.4 of the way through, an incremental tween gives 2 plus the
    // eased 0.4. A back-and-forth one runs backward in loops 1, 3 and so on, easing from the far
    // end.
    double Progress(double loop, double withinLoop) const {
        const bool backward = loopType == LoopType::BackAndForth && std::fmod(loop, 2) >= 1;
        const double eased = curve.valueForProgress(backward ? 1 - withinLoop : withinLoop);
        return loopType == LoopType::Incremental ? loop + eased : eased;
    }

    void Advance(double seconds) {
        elapsed += seconds;
        if (elapsed < 0) {
            return;
        }
        // The slack keeps a sum of frame times that falls just short from costing one more frame.
        // A duration of 0 or less ends here, before the division by it below, even if the loops
        // are endless.
        over = duration <= 0 || (loops >= 0 && elapsed + 1e-6 >= duration * loops);
        if (!over) {
            const double loop = std::floor(elapsed / duration);
            apply(Progress(loop, elapsed / duration - loop));
            return;
        }
        // Ends exactly on the last loop's end, whatever the frame overshot: three incremental
        // loops end at 3, and two back-and-forth loops end at the eased value of 0, the start.
        apply(Progress(std::max(loops - 1, 0), 1));
        if (onComplete && completionOwner.IsAlive()) {
            onComplete();
        }
    }
};

Tween::Tween(const QObject* target, double duration, Apply apply) {
    auto state = std::make_shared<State>(State{.target = target, .duration = duration, .apply = std::move(apply)});
    _state = state;
    PerGame<TweenPlayer>()._tweens.push_back(std::move(state));
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock()) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& state) { state.curve = ease; });
}

Tween Tween::SetDelay(double seconds) const {
    // Sets the time back, so on a tween that already plays it starts the count anew after the
    // delay.
    return With([&](State& state) { state.elapsed = -seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](State& state) {
        // A count of 0 would make the total length 0 and end the tween in its first frame.
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::SetId(const QString& id) const {
    return With([&](State& state) { state.id = id; });
}

Tween Tween::OnComplete(const QObject* owner, std::function<void()> callback) const {
    return With([&](State& state) {
        state.completionOwner = owner;
        state.onComplete = std::move(callback);
    });
}

void Tween::Kill() const {
    With([](State& state) { state.over = true; });
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Kill(const QString& id) {
    for (const auto& state : PerGame<TweenPlayer>()._tweens) {
        // Without the test for an empty id, an empty one would kill the tweens that were given
        // none.
        state->over |= !id.isEmpty() && state->id == id;
    }
}

void Tween::KillAllOf(const QObject* target) {
    for (const auto& state : PerGame<TweenPlayer>()._tweens) {
        state->over |= state->target.Object() == target;
    }
}

void TweenPlayer::Advance(double seconds) {
    // By index: a completion may start further tweens, which begin at the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Tested just before each step, so a tween killed by an earlier one in this pass is not
        // applied any more.
        if (const auto state = _tweens[i]; state->IsPlaying()) {
            Guarded(state->target.Object(), [&] { state->Advance(seconds); });
        }
    }
    std::erase_if(_tweens, [](const auto& state) { return !state->IsPlaying(); });
}

KAVO_REGISTER(LoopType)

} // namespace kavo

#include "moc_Tween.cpp"
