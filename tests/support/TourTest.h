#pragma once

#include "support/Holdings.h"
#include "support/OnlineTest.h"
#include "support/Player.h"
#include "ui/flow/ActiveUIs.h"

#include <set>

namespace kavo {

/// The whole game with its screens against a sandbox, and a player to play it.
class TourTest : public OnlineTest {
protected:
    /// What `SignIn` types; the sandbox gives a new account the password of its first login.
    static inline const QString Password = "secret";

    TourTest();
    ~TourTest() override;

    QString SceneName() const override { return "RootScene"; }
    void Step() override;
    void Restart() override;

    /// Launches the game if need be, and taps from the title screen to the hall. `role` is "Master" or "Slave".
    void SignIn(const QString& name = "alice", const QString& role = "Master");
    /// The two halves of that: up to the tap that sends the form, and from there.
    void SendLoginForm(const QString& name, const QString& role = "Master", const QString& password = Password);
    void AwaitHall();

    static bool IsOpen(UIId screen) { return ActiveUIs::IsActive(screen); }
    /// What the sandbox holds for the player now.
    Holdings Holds(const QString& name = "alice") { return Holdings::Of(box.Player(name)); }
    /// Takes one step of a walk as a player would: "type FIELD TEXT" (an underscore for a space in the field's name),
    /// "slide SLIDER VALUE", "sandbox LINE" (a console line), or else a tap on the named control, and a beat after it.
    void TakeStep(const QString& step);
    /// Every screen that a frame lists, in the frames' order.
    static QList<UIId> EveryScreen();

    Player player{[this] { Step(); }};

private:
    void WatchScreens();

    /// Every screen that was open at some moment, and every screen that the frames list.
    std::set<QString> _opened;
    std::set<QString> _listed;
};

} // namespace kavo
