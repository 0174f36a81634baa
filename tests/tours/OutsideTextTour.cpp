#include "engine/graphics/Label.h"
#include "sandbox/model/LogRows.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

/// Words from the server or from another player, full of the tags that style the game's own texts.
const QString Tagged = "<b>Bold</b> <color=#00000000>hidden</color><br><i>new line</i>";
/// What every other player goes by: their two ends, as addresses are shown, keep tags of their own.
const QString Stranger = "<b><u><color=#00000000>hidden</color><br><i>x</i></b>";
/// The stranger as a row that keeps six characters at the front and four at the back shows them.
const QString StrangerShort = "<b><u>...</b>";
/// And as a lottery row, which keeps eight and six.
const QString StrangerLong = "<b><u><c...i></b>";

using OutsideTextTour = TourTest;

/// The texts of the labels on view inside scene objects of that QML type, or of every label on view.
QStringList TextsWithin(const char* type, Player& player) {
    if (!type) {
        return player.Texts();
    }
    QStringList texts;
    for (const Label* label : Scene::Root()->findChildren<Label*>()) {
        for (const QQuickItem* above = label; above && label->isVisible(); above = above->parentItem()) {
            if (QString(above->metaObject()->className()).startsWith(QString(type) + "_QMLTYPE")) {
                texts.append(label->PlainText());
                break;
            }
        }
    }
    return texts;
}

TEST_F(OutsideTextTour, EveryPlaceThatShowsOutsideTextShowsItAsWritten) {
    Command("strangers " + Stranger);
    sandbox::Account& alice = box.Player("alice");
    alice.nationChanged = {};
    QJsonObject transfer =
        sandbox::TransferRow(box.State().Now(), "a1", "DEPOSIT", 0, sandbox::TransferStatus::Success);
    transfer["quantity"] = Tagged;
    alice.logs.transfers.append(transfer);

    struct Place {
        const char* what;
        std::function<void()> show;
        /// The whole text of a label there.
        QString shown;
        /// The scene type that holds the label, where others show the same words.
        const char* within = nullptr;
        bool thenSignsIn = false;
    };
    // A place that shows a server's or a player's words joins by a line; the sandbox says the words.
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
         Tagged, nullptr, true},
        {"a refusal's toast",
         [&] {
             player.Tap("profile");
             player.Tap("Change nation");
             player.Tap("Japan");
             player.Tap("Choose");
             box.RefuseNext("SET_NATION", Tagged);
             player.Tap("Confirm");
             player.Wait(0.3);
         },
         Tagged},
        {"a refusal's information popup",
         [&] {
             player.Tap("Arena");
             player.Tap("Battle");
             box.RefuseNext("PLAY_PVP", Tagged);
             player.Tap("fight player");
             player.Wait(0.5);
         },
         Tagged},
        {"the leaderboard",
         [&] {
             player.Tap("Arena");
             player.WaitFor("Season 7");
             player.Wait(0.5);
         },
         StrangerShort, "LeaderboardRow"},
        {"the last draw's winners",
         [&] {
             player.Tap("Lottery");
             player.WaitFor("Last draw's winners");
             player.Wait(0.5);
         },
         StrangerLong, "LotteryWinnerRow"},
        {"the daily draws' winners",
         [&] {
             player.Tap("Lottery");
             player.Tap("Daily draw");
             player.Wait(0.5);
         },
         StrangerLong, "LotteryWinnerRow"},
        {"the jackpots' log",
         [&] {
             player.Tap("Lottery");
             player.Tap("Jackpots");
             player.Wait(0.5);
         },
         StrangerLong, "LotteryJackpotRow"},
        {"the bridge's transactions",
         [&] {
             player.Tap("Bank");
             player.Tap("Bridge");
             player.Wait(0.5);
         },
         "+ " + Tagged, "TransactionRow"},
        {"the maintenance notice",
         [&] {
             Command("maintenance " + Tagged);
             player.WaitFor("Maintenance");
         },
         Tagged},
        {"the opponent that a search finds",
         [&] {
             Command("maintenance off");
             player.Tap("Check again");
             SignIn();
             player.Tap("Arena");
             player.Tap("Battle");
             player.Tap("fight player");
             EXPECT_TRUE(RunUntil([] { return IsOpen(UIId::MatchingPvpWindow); }, 5)) << "the search";
             // The search can be called off until an opponent is found.
             EXPECT_TRUE(RunUntil([&] { return !player.CanTap("cancel search"); }, 30)) << "the opponent";
             player.Wait(0.2);
         },
         StrangerShort, "MatchCard"},
        {"the opponent in the battle's corner",
         [&] { EXPECT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); }, 30)) << "the first hand"; },
         StrangerShort, "BattlePlayerPlate"},
    };
    for (const Place& place : places) {
        place.show();
        const QStringList texts = TextsWithin(place.within, player);
        EXPECT_TRUE(texts.contains(place.shown)) << place.what << ": " << qPrintable(texts.join(" | "));
        if (place.thenSignsIn) {
            SignIn();
            continue;
        }
        for (int back = 0; back < 5 && IsOpen(UIId::MainHallWindow) && !player.CanTap("Arena"); ++back) {
            player.PressBack();
            player.Wait(0.3);
        }
    }
}

TEST_F(OutsideTextTour, TheLatestVersionThatTheServerNamesIsShownAsWritten) {
    box.State().release = Tagged;
    Launch();
    player.WaitFor("Update needed");
    EXPECT_TRUE(player.Texts().contains(Tagged)) << qPrintable(player.Texts().join(" | "));
}

} // namespace

} // namespace kavo
