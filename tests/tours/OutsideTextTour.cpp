#include "support/TourTest.h"

namespace kavo {

namespace {

/// Words from the server or from another player, full of the tags that style the game's own texts.
const QString Tagged = "<b>Bold</b> <color=#00000000>hidden</color><br><i>new line</i>";

using OutsideTextTour = TourTest;

TEST_F(OutsideTextTour, EveryPlaceThatShowsOutsideTextShowsItAsWritten) {
    struct Place {
        const char* what;
        std::function<void()> show;
        /// What the player should read there.
        QString shown;
        bool thenSignsIn = false;
    };
    // A place that shows a server's or a player's words joins by a line.
    const Place places[] = {
        {"a refused sign-in's popup",
         [&] {
             box.RefuseNext("LOGIN_BY_PASSWORD", Tagged);
             SendLoginForm("alice");
             player.WaitFor("Sign-in failed");
         },
         Tagged},
        {"a refused sign-in's note",
         [&] {
             player.Tap("OK");
             player.Wait(0.3);
         },
         Tagged, true},
        {"a refusal's toast",
         [&] {
             Receive(R"({"id":"SET_NATION","error":")" + Tagged.toUtf8() + R"("})");
             player.Wait(0.3);
         },
         Tagged},
        {"a refusal's information popup",
         [&] {
             Receive(R"({"id":"PLAY_PVP","error":")" + Tagged.toUtf8() + R"("})");
             player.Wait(0.5);
         },
         Tagged},
        {"the maintenance notice",
         [&] {
             Receive(R"({"id":"INFO","data":{"content":")" + Tagged.toUtf8() + R"(","info":")" + Tagged.toUtf8() +
                     R"("}})");
             player.WaitFor("Maintenance");
         },
         Tagged},
    };
    for (const Place& place : places) {
        place.show();
        EXPECT_TRUE(player.Sees(place.shown)) << place.what << ": " << qPrintable(player.Texts().join(" | "));
        if (place.thenSignsIn) {
            SignIn();
            continue;
        }
        for (int back = 0; back < 3 && IsOpen(UIId::MainHallWindow) && !player.CanTap("Arena"); ++back) {
            player.PressBack();
            player.Wait(0.3);
        }
    }
}

TEST_F(OutsideTextTour, TheLatestVersionThatTheServerNamesIsShownAsWritten) {
    box.State().release = Tagged;
    Launch();
    player.WaitFor("Update needed");
    EXPECT_TRUE(player.Sees(Tagged)) << qPrintable(player.Texts().join(" | "));
}

} // namespace

} // namespace kavo
