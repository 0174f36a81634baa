/*
 * Keeps a label counting while it is enabled: the caller supplies both ends once, and the timer
 * rereads them until disabling stops it.
 */
#pragma once

#include "core/clock/TimeTexts.h"

namespace kavo {

/// Shows the time between two moments, afresh every second.
class TextCountdown : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, countdownText)
    KAVO_FIELD(QString, defaultCountdownContent, "--:--:--")
    KAVO_OPTIONAL_REF(TimeConfig, timeConfig)

    using Moment = std::function<QDateTime()>;

    // Takes functions, not fixed times, because both are called again at every tick; one of them
    // can return the current time.
    void StartCountdown(Moment fromDateTime, Moment toDateTime);
    // False until both functions are set, so the default text stays until then.
    bool CanActive() const { return _fromCountdownTime && _toCountdownTime && IsActiveAndEnabled(); }

private:
    void OnCreated() override { countdownText->SetText(defaultCountdownContent); }
    void OnEnabled() override;
    void OnDisabled() override { _timer.Stop(); }
    void Countdown();

    Moment _fromCountdownTime;
    Moment _toCountdownTime;
    Job _timer;
};

} // namespace kavo
