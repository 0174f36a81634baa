#include "support/TourTest.h"

namespace kavo {
namespace {

/// News from elsewhere in the game that comes while a battle runs: it waits for the hall, and is shown there once.
class BattleNewsTour : public TourTest {
protected:
    BattleNewsTour() {
        // Short battles, with the rounds played out by the time they run.
        box.State().arena.pacing = {.entrance = std::chrono::seconds(1),
                                    .phase = std::chrono::seconds(1),
                                    .round = std::chrono::seconds(2),
                                    .reveal = std::chrono::milliseconds(300),
                                    .attack = std::chrono::seconds(1)};
        box.Player("alice").energy = 100;
    }

    bool AtHall() { return IsOpen(UIId::MainHallWindow) && player.CanTap("Arena"); }

    bool BackToHall() {
        for (int press = 0; press < 6 && !AtHall(); ++press) {
            player.PressBack();
            player.Wait(0.6);
        }
        return AtHall();
    }
};

/// What the sandbox makes happen, and the popup that tells of it. A new kind of news joins by a line.
struct News {
    const char* command;
    UIId popup;
    const char* text;
};

const News EveryNews[] = {
    {"breed", UIId::ReceiveHeroPopup, "A new hero!"},
    {"fuse", UIId::FusionResultWindow, "A star higher!"},
    {"win 2", UIId::WinLotteryPopup, "Second prize!"},
    {"trees 2", UIId::BuyNftTreeResultPopup, "New trees!"},
};

TEST_F(BattleNewsTour, NewsThatComesDuringABattleIsShownOnceInTheHallAfterIt) {
    SignIn();
    for (const News& news : EveryNews) {
        SCOPED_TRACE(news.command);
        int openings = 0;
        const QObject watcher;
        Bus::Subscribe(EventName::UI::ActiveUIsChanged, &watcher, [&, wasOpen = false]() mutable {
            const bool isOpen = IsOpen(news.popup);
            openings += isOpen && !std::exchange(wasOpen, isOpen) ? 1 : 0;
            wasOpen = isOpen;
        });
        player.Tap("Arena");
        player.Tap("Battle");
        player.Tap("fight boss");
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); }, 20));
        Command(news.command);
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvPResultStatus); }, 120));
        EXPECT_EQ(openings, 0) << "nothing covers the battle";

        player.Tap("continue");
        player.Tap("to hall");
        player.WaitFor(news.text);
        player.Wait(0.5);
        EXPECT_EQ(openings, 1);
        EXPECT_TRUE(BackToHall());
        player.Wait(2);
        EXPECT_EQ(openings, 1) << "shown once";
    }
}

} // namespace
} // namespace kavo
