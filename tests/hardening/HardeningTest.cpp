/*
 * Supports the abuse tests with settings from the environment, a sweep that opens screens through
 * the UI flow, and a search for the way home. ReachHallOrLogin trusts IsAtHallOrLogin, which wants
 * a tappable button as well as an open window, so a hall hidden under another screen does not
 * count.
 */
#include "hardening/HardeningTest.h"

#include "ui/flow/UIFrame2.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

qint64 HardeningTest::Setting(const char* name, qint64 fallback) {
    bool isNumber = false;
    // An unset, non-numeric or out-of-range variable fails the conversion and yields the fallback,
    // while an explicit 0 is kept.
    const qint64 value = qEnvironmentVariable((QByteArray("KAVO_") + name).constData()).toLongLong(&isNumber);
    return isNumber ? value : fallback;
}

void HardeningTest::OpenEveryScreen() {
    for (const UIId screen : EveryScreen()) {
        UIRequest{UIAction::Open, screen}.SendRequest();
        player.Wait(0.1);
    }
    Settle();
}

bool HardeningTest::IsAtHallOrLogin() {
    return (IsOpen(UIId::MainHallWindow) && player.CanTap("settings")) ||
           (IsOpen(UIId::LoginWindow) && (player.CanTap("Play") || player.CanTap("Sign in")));
}

std::string HardeningTest::OnScreen() {
    QStringList open;
    for (const UIId screen : ActiveUIs::UIs()) {
        open.append(EnumName(screen));
    }
    return ("Open: " + open.join(", ") + ". Texts: " + player.Texts().join(" | ")).toStdString();
}

bool HardeningTest::ReachHallOrLogin() {
    constexpr int Attempts = 60;
    // A battle's result is left by its own buttons, which Back does not stand for.
    const QStringList waysOut = {"close",     "back",          "OK",   "Cancel", "Check again",
                                 "Reconnect", "Sign in again", "Play", "Hall"};
    player.Wait(1);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (IsAtHallOrLogin()) {
            return true;
        }
        const QList<UIId> before = ActiveUIs::UIs();
        player.PressBack();
        player.Wait(0.6);
        // A changed list means Back had an effect, so the place is checked again before any button
        // is tapped.
        if (ActiveUIs::UIs() != before) {
            continue;
        }
        const auto way = std::ranges::find_if(waysOut, [&](const QString& name) { return player.CanTap(name); });
        if (way != waysOut.end()) {
            player.Tap(*way);
            player.Wait(0.6);
        }
    }
    // The last attempt may itself have led home, and the loop ends without looking.
    return IsAtHallOrLogin();
}

} // namespace kavo
