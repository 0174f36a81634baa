#include "support/TourTest.h"

namespace kavo {

void TourTest::SignIn(const QString& name, const QString& role) {
    SendLoginForm(name, role);
    AwaitHall();
}

void TourTest::SendLoginForm(const QString& name, const QString& role, const QString& password) {
    Launch();
    if (!IsOpen(UIId::LoginFormPopup)) {
        player.Tap("Play");
        player.Wait(0.3);
    }
    player.Tap(role);
    player.Type("user name", name);
    player.Type("password", password);
    player.Tap("Sign in");
}

void TourTest::AwaitHall() {
    if (!RunUntil([] { return IsOpen(UIId::MainHallWindow) && !IsOpen(UIId::LoadingPanel); })) {
        throw std::runtime_error("The hall did not open. On screen: " + player.Texts().join(" | ").toStdString());
    }
    // The camera's first zoom.
    player.Wait(1);
}

} // namespace kavo
