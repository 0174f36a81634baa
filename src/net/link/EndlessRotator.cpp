/*
 * Turns its object each frame by speed times the frame's duration, wrapped by fmod: 370 degrees
 * becomes 10.
 */
#include "net/link/EndlessRotator.h"

#include "engine/time/Clock.h"

namespace kavo {

void EndlessRotator::OnCreated() {
    Each(FramePhase::Frame,
         [this] { Object()->setRotation(std::fmod(Object()->rotation() - speed * Clock::DeltaTime(), 360)); });
}

KAVO_REGISTER(EndlessRotator)

} // namespace kavo

#include "moc_EndlessRotator.cpp"
