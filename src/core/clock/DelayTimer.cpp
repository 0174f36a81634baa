/*
 * Hands the callback to `After`, dropping an empty one before it is scheduled.
 */
#include "core/clock/DelayTimer.h"

namespace kavo {

void DelayTimer::StartMethod(const std::function<void()>& callback, double delay) {
    if (callback) {
        After(delay, callback);
    }
}

KAVO_REGISTER(DelayTimer)

} // namespace kavo

#include "moc_DelayTimer.cpp"
