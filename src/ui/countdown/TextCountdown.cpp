/*
 * Redraws the label from two stored functions, once at each start or enabling and then every
 * second through the timer.
 */
#include "ui/countdown/TextCountdown.h"

namespace kavo {

void TextCountdown::StartCountdown(Moment fromDateTime, Moment toDateTime) {
    _fromCountdownTime = std::move(fromDateTime);
    _toCountdownTime = std::move(toDateTime);
    Countdown();
}

void TextCountdown::OnEnabled() {
    Countdown();
    _timer = Scheduler::Every(this, 1, 1, [this] { Countdown(); });
}

void TextCountdown::Countdown() {
    if (CanActive()) {
        const TimeSpan left = TimeCounter::DistanceBetween(_fromCountdownTime(), _toCountdownTime());
        // A negative span is held at zero, so -5 seconds is formatted as 0.
        countdownText->SetText(TimeConfig::FormattedTimeSpan(std::max(left, TimeSpan::zero())));
    }
}

KAVO_REGISTER(TextCountdown)

} // namespace kavo

#include "moc_TextCountdown.cpp"
