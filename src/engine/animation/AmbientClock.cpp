/*
 * Copies the clock's time at each ambient pace step, and once on enabling, so bindings do not
 * start from a stale value.
 */
#include "engine/animation/AmbientClock.h"

#include "engine/time/Clock.h"

namespace kavo {

void AmbientClock::OnCreated() {
    Each(FramePhase::Frame, [this] {
        if (Clock::IsPaceStep(Clock::AmbientPace)) {
            Advance();
        }
    });
}

void AmbientClock::Advance() {
    _time = Clock::Time();
    emit timeChanged();
}

KAVO_REGISTER(AmbientClock)

} // namespace kavo

#include "moc_AmbientClock.cpp"
