#pragma once

#include "support/TourTest.h"

namespace kavo {

/// The whole game under abuse: a seed and a count from the environment, every screen, and a way home.
class HardeningTest : public TourTest {
protected:
    /// `KAVO_<name>` from the environment, or the fallback; a CI run keeps the fallbacks small.
    static qint64 Setting(const char* name, qint64 fallback);

    /// Asks the screen flow to open each screen, as a button does, so that every one is created.
    void OpenEveryScreen();
    /// Presses back and taps the ways out until the hall or the login lies uncovered; false when neither comes.
    [[nodiscard]] bool ReachHallOrLogin();
    bool IsAtHallOrLogin();
    /// The open screens and the texts on them, for a failure's message.
    std::string OnScreen();
};

} // namespace kavo
