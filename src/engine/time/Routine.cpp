#include "engine/time/Routine.h"

#include "engine/time/Clock.h"

namespace kavo {

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Routine::Advance() {
    auto& isDue = _handle.promise().isDue;
    if (!_handle.done() && (!isDue || isDue())) {
        isDue = nullptr;
        _handle.resume();
    }
    return _handle.done();
}

void Routine::Rethrow() const {
    if (_handle.promise().error) {
        std::rethrow_exception(_handle.promise().error);
    }
}

void Routine::await_suspend(Handle outer) {
    outer.promise().isDue = [this] { return Advance(); };
}

Until Seconds(double seconds) {
    // Frame times are sums of fractions: without the slack a wait would often last one frame too long.
    constexpr double Slack = 1e-6;
    return Until([end = Clock::Time() + seconds - Slack, frame = Clock::FrameCount()] {
        return Clock::Time() >= end && Clock::FrameCount() > frame;
    });
}

Until NextFrame() {
    return Seconds(0);
}

} // namespace kavo
