#include "sandbox/model/Rules.h"
#include "support/TourTest.h"

namespace kavo {
namespace {

/// What the sandbox makes happen, the push that tells the client, and the popup that tells the player. A new kind of
/// news joins by a line.
struct News {
    const char* command;
    const char* push;
    UIId popup;
    const char* text;
};

/// News from elsewhere in the game that comes while a battle runs: it waits for the hall, and is shown there once.
class BattleNewsTour : public TourTest {
public:
    /// The moments of a battle at which news comes, each making it happen then.
    void DuringAHand(const News& news) {
        OpenBattlePage();
        player.Tap("fight boss");
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); }, 20));
        Command(news.command);
    }

    void BeforeTheStart(const News& news) {
        OpenBattlePage();
        // The battle is granted, and the news is heard before it begins.
        Command(QString("after START_GAME %1").arg(news.push));
        player.Tap("fight boss");
        Command(news.command);
    }

    void DuringTheSearch(const News& news) {
        OpenBattlePage();
        player.Tap("fight player");
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::MatchingPvpWindow); }, 5));
        Command(news.command);
    }

protected:
    BattleNewsTour() {
        // Short battles, with the rounds played out by the time they run.
        box.State().arena.pacing = {.standIn = std::chrono::seconds(2),
                                    .entrance = std::chrono::seconds(1),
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

    /// Each fusion uses a hero up, so every row has a pair of its own.
    void GiveAPairToFuse() {
        sandbox::Account& alice = box.Player("alice");
        for (int made = 0; made < 2; ++made) {
            sandbox::Hero hero = sandbox::Hero::Random(box.State().dice, 1, 1, 1, sandbox::rules::LevelCap(1));
            hero.exp = sandbox::rules::ExpPerLevel;
            alice.AddHero(hero, box.State().dice);
        }
    }

    void OpenBattlePage() {
        player.Tap("Arena");
        player.Tap("Battle");
    }
};

const News EveryNews[] = {
    {"breed", "BREEDING_SUCCESS", UIId::ReceiveHeroPopup, "A new hero!"},
    {"fuse", "FUSION_SUCCESS", UIId::FusionResultWindow, "A star higher!"},
    {"win 2", "WIN_LOTTERY", UIId::WinLotteryPopup, "Second prize!"},
    {"trees 2", "TREE_HAS_CHANGED", UIId::BuyNftTreeResultPopup, "New trees!"},
};

/// When in a battle the news comes. A new moment joins by a line.
struct Moment {
    const char* name;
    bool isPvp;
    void (BattleNewsTour::*bring)(const News& news);
};

const Moment EveryMoment[] = {
    {"during a hand", false, &BattleNewsTour::DuringAHand},
    {"between the battle granted and its start", false, &BattleNewsTour::BeforeTheStart},
    {"during the search for an opponent", true, &BattleNewsTour::DuringTheSearch},
};

TEST_F(BattleNewsTour, NewsThatComesDuringABattleIsShownOnceInTheHallAfterIt) {
    SignIn();
    for (const Moment& moment : EveryMoment) {
        for (const News& news : EveryNews) {
            SCOPED_TRACE(QString("%1 %2").arg(news.command, moment.name).toStdString());
            int openings = 0;
            const QObject watcher;
            Bus::Subscribe(EventName::UI::ActiveUIsChanged, &watcher, [&, wasOpen = false]() mutable {
                const bool isOpen = IsOpen(news.popup);
                openings += isOpen && !std::exchange(wasOpen, isOpen) ? 1 : 0;
                wasOpen = isOpen;
            });
            GiveAPairToFuse();
            (this->*moment.bring)(news);
            ASSERT_TRUE(RunUntil([this] { return player.CanTap("card 1"); }, 30)) << "a hand that can be played";
            ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvPResultStatus); }, 120));
            EXPECT_EQ(openings, 0) << "nothing covers the battle";

            player.Tap("continue");
            if (moment.isPvp) {
                ASSERT_TRUE(RunUntil(
                    [] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5));
                player.Wait(0.5);
                if (IsOpen(UIId::PvpBattleRewardPopup)) {
                    player.Tap("scores");
                }
            }
            player.Tap("to hall");
            player.WaitFor(news.text);
            player.Wait(0.5);
            EXPECT_EQ(openings, 1);
            EXPECT_TRUE(BackToHall());
            player.Wait(2);
            EXPECT_EQ(openings, 1) << "shown once";
        }
    }
}

} // namespace
} // namespace kavo
