/*
 * Has the sandbox server repeat battle pushes, send them in the wrong order or send them for no
 * battle at all, and checks that the client opens, counts and pays nothing twice. Tables list the
 * cases and each test walks its table within one login, so every case has to end back in the hall,
 * where the next one begins. What the player is shown is counted through `Bus` events, and then
 * compared with the requests and balances in `box`.
 */
#include "battle/services/AttackBossServerService.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/InGameServices.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"
#include "ui/feedback/ToastData.h"

namespace kavo {
namespace {

/// A server whose battle pushes come twice or the other way round, against a player who plays every hand dealt.
class BattleOrderTour : public TourTest {
protected:
    // Sets short stages so that whole battles run quickly, with rounds long enough for a hand to
    // be played by taps.
    BattleOrderTour() {
        box.State().arena.pacing = {.entrance = std::chrono::seconds(1),
                                    .phase = std::chrono::seconds(1),
                                    .round = std::chrono::seconds(8),
                                    .reveal = std::chrono::milliseconds(300),
                                    .attack = std::chrono::seconds(1)};
        // One login fights many battles in a row, so the account gets energy for all of them.
        box.Player("alice").energy = 100;
    }

public:
    // An open hall window is not enough, as something may still lie over it; the Arena button must
    // take taps as well.
    bool AtHall() { return IsOpen(UIId::MainHallWindow) && player.CanTap("Arena"); }

    /// Ways in which the asking for a battle ends without one, each from the battle page.
    void CallOffASearch() {
        player.Tap("fight player");
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::MatchingPvpWindow); }, 5));
        // Lets the search run for a moment, so that a search under way is called off.
        player.Wait(1);
        player.Tap("cancel search");
    }

    void SearchInVain() {
        box.State().arena.pacing.search = std::chrono::seconds(3);
        player.Tap("fight player");
        player.WaitFor("No opponent was found", 10);
    }

    // Takes the energy away on the server just for this ask and gives it back afterwards, so that
    // later asks can be paid for.
    void BeRefusedABattle() {
        box.Player("alice").energy = 0;
        player.Tap("fight boss");
        player.Wait(1);
        box.Player("alice").energy = 100;
    }
};

/// What the battle's server does out of turn. A new push joins by a line.
struct Disorder {
    // Goes into the failure trace, to tell which row of the table broke.
    const char* name;
    // In a boss battle the first command is given around the ask and the others once the battle
    // window is open. The PvP test gives them all before the ask.
    QStringList commands;
    /// Whether the first command goes before the battle is asked for, as one about its answer must.
    bool isBeforeTheAsk = false;
};

// `repeat X` has the push X arrive twice, and `after X Y` holds X back until Y has gone out, so
// `after START_GAME START_PHASE` brings the phase before the start. The changed hero needs a
// second command, because the battle by itself does not call for that push: the first command
// doubles it and the second sends it.
const Disorder EveryDisorder[] = {
    {"the start twice", {"repeat START_GAME"}},
    {"a phase twice", {"repeat START_PHASE"}},
    {"a hand twice", {"repeat START_ROUND"}},
    {"a card's answer twice", {"repeat SELECT_CARD"}},
    {"a hit twice", {"repeat ATTACK_BOSS"}},
    {"the end twice", {"repeat END_GAME"}},
    {"a changed hero twice", {"repeat HERO_HAS_CHANGED", R"(push {"id":"HERO_HAS_CHANGED","data":""})"}},
    {"the start before its grant", {"after PLAY_PVE START_GAME"}, true},
    {"the first phase before the start", {"after START_GAME START_PHASE"}},
    {"the first hand before its phase", {"after START_PHASE START_ROUND"}},
    {"a hand after its hit", {"after START_ROUND ATTACK_BOSS"}},
    {"a card's answer after its hit", {"after SELECT_CARD ATTACK_BOSS"}},
    {"a card's answer after the next hand", {"after SELECT_CARD START_ROUND"}},
    {"a hit after the next hand", {"after ATTACK_BOSS START_ROUND"}},
    {"a hit after the end", {"after ATTACK_BOSS END_GAME"}},
    {"a hand after the end", {"after START_ROUND END_GAME"}},
};

// Plays one boss battle for each disorder, noting every opening and push as it happens, and judges
// the notes after the battle is over.
TEST_F(BattleOrderTour, PushesTwiceOrOutOfOrderOpenNothingTwiceCountNothingTwiceAndStrandNobody) {
    SignIn();
    for (const Disorder& disorder : EveryDisorder) {
        SCOPED_TRACE(disorder.name);
        // What the player is shown, as the client hears it.
        int battles = 0;
        int results = 0;
        QList<int> hands;
        QList<int> hits;
        QList<int> phases;
        // The subscriptions are tied to this object. It is declared after the counters that the
        // handlers capture by reference, so it goes before them at the end of each case.
        const QObject watcher;
        // The event comes with every change of the open screens, so `was` keeps the last state and
        // only a step from closed to open counts. A hand opening over the battle window, for
        // example, leaves `battles` at 1.
        Bus::Subscribe(EventName::UI::ActiveUIsChanged, &watcher, [&, was = std::array<bool, 3>{}]() mutable {
            const std::array<bool, 3> is{IsOpen(UIId::PvpBattleWindow), IsOpen(UIId::PvPResultStatus),
                                         IsOpen(UIId::SelectCardPanel)};
            battles += is[0] && !was[0] ? 1 : 0;
            results += is[1] && !was[1] ? 1 : 0;
            if (is[2] && !was[2]) {
                // Notes which round the hand belongs to, so that a hand dealt twice shows up as a
                // repeated number.
                hands.append(StartRoundServerService::Response().data.roundIndex);
            }
            was = is;
        });
        // Hits and phases are noted each time the event is raised, whatever is on screen, so a
        // repeat that the client passes on is seen here.
        Bus::Subscribe(EventName::Server::AttackBoss, &watcher,
                       [&] { hits.append(AttackBossServerService::Response().data.roundIndex); });
        Bus::Subscribe(EventName::Server::StartPhase, &watcher,
                       [&] { phases.append(StartPhaseServerService::Response().data.phaseIndex); });
        // The box keeps the requests of earlier cases too, so only the growth since this point
        // belongs to this battle.
        const qsizetype cardsBefore = box.Received("SELECT_CARD").size();
        const qsizetype historiesBefore = box.Received("GET_REWARD_HISTORY_ALL").size();

        player.Tap("Arena");
        player.Tap("Battle");
        // `mid(0, 1)` yields at most one command, so an empty list would do no harm.
        const auto first = [&] {
            for (const QString& command : disorder.commands.mid(0, 1)) {
                Command(command);
            }
        };
        if (disorder.isBeforeTheAsk) {
            first();
        }
        player.Tap("fight boss");
        if (!disorder.isBeforeTheAsk) {
            first();
        }
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvpBattleWindow); }, 20));
        for (const QString& command : disorder.commands.mid(1)) {
            Command(command);
        }
        int played = 0;
        // The wait ends with a playable hand or with the result, and the second condition leaves
        // the loop on the result. A timeout leaves it too, and the assertion after the loop then
        // reports that the battle did not end.
        while (RunUntil([this] { return IsOpen(UIId::PvPResultStatus) || player.CanTap("card 1"); }, 30) &&
               !IsOpen(UIId::PvPResultStatus)) {
            // With no hand noted yet, `value(-1)` gives 0 instead of reading outside the list.
            const int round = hands.value(hands.size() - 1);
            EXPECT_FALSE(hits.contains(round)) << "a hand of round " << round << " dealt after its hit";
            player.Wait(0.3);
            player.Tap("card 1");
            player.Tap("play card");
            ++played;
            // Waits for the panel to close before looking for the next hand; otherwise the same
            // hand could be played and counted again.
            ASSERT_TRUE(RunUntil([] { return !IsOpen(UIId::SelectCardPanel); }, 15)) << "the hand of " << round;
        }
        ASSERT_TRUE(IsOpen(UIId::PvPResultStatus)) << "the battle ends";
        // Leaves time for pushes that come after the end, so that anything they wrongly open or
        // count is in the notes before these are judged.
        player.Wait(3);

        EXPECT_EQ(battles, 1);
        EXPECT_EQ(results, 1);
        // A set drops repeats, so the sizes differ if a round came twice: rounds 0, 1, 1 give 2
        // against 3.
        EXPECT_EQ(QSet<int>(hands.begin(), hands.end()).size(), hands.size()) << "no hand dealt twice";
        EXPECT_EQ(QSet<int>(hits.begin(), hits.end()).size(), hits.size()) << "no hit counted twice";
        EXPECT_EQ(QSet<int>(phases.begin(), phases.end()).size(), phases.size()) << "no phase shown twice";
        EXPECT_EQ(box.Received("SELECT_CARD").size() - cardsBefore, played) << "every hand dealt was played";
        EXPECT_EQ(played, hands.size());
        EXPECT_EQ(box.Received("GET_REWARD_HISTORY_ALL").size() - historiesBefore, 1);
        EXPECT_EQ(NetworkService::PlayerInfo().energyInfo->Current(), box.Player("alice").energy)
            << "the battle paid once";
        // At most, not equal: a hit that arrives after the end may go uncounted. With hits of 100
        // and 200, a total of 100 would pass, while counting the second one twice gives 500 and
        // fails.
        EXPECT_LE(AttackBossServerService::GetTotalDamage(Owner::Self),
                  EndGameServerService::Data().GetSelfInfo().totalAtkDamage)
            << "the hits counted here are the server's, once";

        player.Tap("continue");
        player.Tap("to hall");
        ASSERT_TRUE(RunUntil([this] { return AtHall(); }, 10)) << "back in the hall by taps";
    }
}

/// The same for what only a battle against a player hears: the opponent's leaving. A new push joins by a line.
const Disorder EveryPvpDisorder[] = {
    {"the start twice", {"repeat START_GAME"}},
    {"the start before the search's answer", {"after PLAY_PVP START_GAME"}},
    {"the leaving told twice", {"repeat CANCEL_GAME", "repeat END_GAME"}},
    {"the leaving told after its end", {"after CANCEL_GAME END_GAME"}},
    {"the leaving told by its end alone", {"after CANCEL_GAME START_ROUND"}},
};

// Fights a rival who leaves after the first hand is dealt, and checks one notice, one stake and
// one win for each disorder.
TEST_F(BattleOrderTour, AnOpponentsLeavingTwiceOrOutOfOrderIsToldOnceAndLeadsBackToTheHall) {
    SignIn();
    for (const Disorder& disorder : EveryPvpDisorder) {
        SCOPED_TRACE(disorder.name);
        int notices = 0;
        int toasts = 0;
        const QObject watcher;
        Bus::Subscribe(EventName::UI::ActiveUIsChanged, &watcher, [&, was = false]() mutable {
            const bool is = IsOpen(UIId::PvPOpinionDisconnect);
            notices += is && !was ? 1 : 0;
            was = is;
        });
        Bus::Subscribe(EventName::ScreenEvent::ShowToastPanel, &watcher, [&] {
            // Other toasts may appear during a battle, so only those whose text speaks of leaving
            // are counted.
            toasts += Bus::DataOr<ToastData>(EventName::ScreenEvent::ShowToastPanel).content.contains("left") ? 1 : 0;
        });
        for (const QString& command : disorder.commands) {
            Command(command);
        }
        player.Tap("Arena");
        player.Tap("Battle");
        // A room of one ticket, so that a start heard twice would be paid twice.
        player.Wait(0.3);
        // Steps through at most four rooms; the assertion after the loop catches the case that
        // none of them costs one ticket.
        for (int room = 0; room < 4 && !player.Sees("1 ticket"); ++room) {
            player.Tap("next room");
            player.Wait(0.3);
        }
        ASSERT_TRUE(player.Sees("1 ticket"));
        const int tickets = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket);
        player.Tap("fight player");
        ASSERT_TRUE(RunUntil([this] { return player.CanTap("card 1"); }, 30)) << "the first hand";
        EXPECT_FALSE(IsOpen(UIId::MatchingPvpWindow)) << "nothing of the search lies over the hand";
        EXPECT_FALSE(IsWaitPanelUp());
        EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket), tickets - 1)
            << "the stake paid once";
        // The server's own account must have paid the same single ticket, so that the client's
        // figure is not merely consistent with itself.
        EXPECT_EQ(box.Player("alice").tickets, tickets - 1);
        Command("rival-leaves");
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvPOpinionDisconnect); }, 20));
        player.Wait(3);
        EXPECT_EQ(notices, 1);
        // None is allowed as well as one, since the leaving may be told by the notice alone.
        EXPECT_LE(toasts, 1);
        // The win may bring tickets, so the balance is compared with the server's and not with the
        // number before the battle.
        EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket), box.Player("alice").tickets)
            << "the win paid once";

        player.Tap("see result");
        player.Tap("continue");
        // The reward popup comes in some battles and is skipped in others; from the reward the
        // scores are one tap further.
        ASSERT_TRUE(
            RunUntil([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5));
        player.Wait(0.5);
        if (IsOpen(UIId::PvpBattleRewardPopup)) {
            player.Tap("scores");
        }
        player.Tap("to hall");
        ASSERT_TRUE(RunUntil([this] { return AtHall(); }, 10)) << "back in the hall by taps";
    }
}

/// How an ask for a battle ends with none begun. A new way joins by a line.
struct EndOfAnAsk {
    const char* name;
    // Called on the running test as `(this->*ask.end)()`. The table stands outside the class, so
    // the methods it names have to be public.
    void (BattleOrderTour::*end)();
};

const EndOfAnAsk EveryEndOfAnAsk[] = {
    {"a search called off", &BattleOrderTour::CallOffASearch},
    {"a search that found nobody", &BattleOrderTour::SearchInVain},
    {"a battle refused", &BattleOrderTour::BeRefusedABattle},
};

// Ends an ask in each of the listed ways, then sends a start and an end that look genuine, and
// expects the client to ignore both.
TEST_F(BattleOrderTour, AStartOrEndAfterAnAskThatEndedInNoBattleOpensNothingAndPaysNothing) {
    SignIn();
    Command("stand-in off");
    for (const EndOfAnAsk& ask : EveryEndOfAnAsk) {
        SCOPED_TRACE(ask.name);
        player.Tap("Arena");
        player.Tap("Battle");
        (this->*ask.end)();
        player.WaitFor("Boss battle");
        const int tickets = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket);
        const int pebran = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);
        // Taken once the ask is over, so any request that the pushes below provoke raises the
        // count.
        const qsizetype sent = box.Received().size();
        // The pushes carry the player's own id, so they cannot be set aside as meant for somebody
        // else; the missing battle is the one reason to ignore them.
        const QString self = LoginServerService::Response().data.id;
        Command(QString(R"(push {"id":"START_GAME","data":{"boss":{"faction":1,"healthInit":500},"players":[
            {"id":"%1","selectedHeros":[{"selectedIndex":1}]},{"id":"BOT","selectedHeros":[{"selectedIndex":1}]}]}})")
                    .arg(self));
        // If it were believed, this end would pay 3 tickets and 50 Pebran, which the balance
        // checks below would show.
        Command(QString(R"(push {"id":"END_GAME","data":{"player":[{"playerId":"%1","rewardNumberPVPTicket":3,
            "rewardPBRToken":50},{"playerId":"BOT"}]}})")
                    .arg(self));
        // The checks that follow expect nothing to happen, so they need time in which something
        // could.
        player.Wait(3);
        EXPECT_FALSE(IsOpen(UIId::PvpBattleWindow));
        EXPECT_FALSE(IsOpen(UIId::PvPResultStatus));
        EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket), tickets);
        EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran), pebran);
        EXPECT_EQ(box.Received().size(), sent) << "nothing asked for by a battle that is none";
        EXPECT_TRUE(player.CanTap("fight boss")) << "still where the player was";
        player.PressBack();
        player.Wait(0.6);
        ASSERT_TRUE(RunUntil([this] { return AtHall(); }, 10));
    }
}

} // namespace
} // namespace kavo
