#pragma once

#include <QDateTime>

#include <optional>

namespace kavo {

/// The run's two clocks: frame time, which drives all motion, and the wall clock, which gives dates.
class Clock {
public:
    static constexpr double FixedStep = 0.02;

    /// Seconds of frame time since the run began.
    static double Time();
    /// The length of the current frame, in seconds.
    static double DeltaTime();
    static qint64 FrameCount();
    /// Whether this frame begins a new step of a motion that is shown `pace` times a second. All that keeps one pace
    /// steps in the same frames, so that the frames between draw nothing.
    static bool IsPaceStep(double pace);
    /// The pace of slow ambient motion: clouds, floating islands, sparkles and breathing heroes. Ten steps a second
    /// keep them lively, and a screen at rest costs a sixth of what it did at every frame.
    static constexpr double AmbientPace = 10;

    static QDateTime UtcNow();
    static QDateTime LocalNow() { return UtcNow().toLocalTime(); }
    /// The wall clock as Unix milliseconds; cheap enough to ask at every frame.
    static qint64 UnixMilliseconds();
    /// Detaches the wall clock from the device: it jumps to `now` and from there moves with the frames.
    static void SetNow(const QDateTime& now);

    void Advance(double seconds);
    /// How many fixed steps have become due since the last call.
    int TakeFixedSteps();

private:
    double _time = 0;
    double _deltaTime = 0;
    qint64 _frameCount = 0;
    qint64 _fixedStepsTaken = 0;
    std::optional<qint64> _unixMillisecondsAtStart;
};

} // namespace kavo
