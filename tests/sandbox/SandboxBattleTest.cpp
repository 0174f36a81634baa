/*
 * Plays whole battles against a sandbox in the same process, with Alice and Bob as scripted
 * players that talk to it over its port. Time moves only when the fixture waits: `WaitFor` passes
 * it second by second until Alice has the wanted message, so timeouts and round limits run out
 * without real waiting. Commands and plans that shape a battle are therefore given before the
 * request that starts it. `account` is a reference to Alice's live account, so balances to compare
 * against are copied first.
 */
#include "sandbox/SandboxFixture.h"

namespace kavo::sandbox {
namespace {

using SandboxBattle = SandboxFixture;

// Takes the hand to be sorted in ascending order. It must not be empty, because `first` needs an
// element, as `last` does below.
int Lowest(const QList<int>& hand) {
    return hand.first();
}

int Highest(const QList<int>& hand) {
    return hand.last();
}

TEST_F(SandboxBattle, APlannedBattleEndsAsPlannedWhicheverCardsThePlayerPrefers) {
    // `lead` is the sign expected of Alice's damage minus the bot's.
    for (const auto& [outcome, lead] : {std::pair{"win", 1}, {"lose", -1}, {"draw", 0}}) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            SCOPED_TRACE(testing::Message() << outcome << ' ' << attempt);
            // Even attempts play low cards and odd ones high cards, so the planned outcome has to
            // hold against both habits.
            alice.chooseCard = attempt % 2 == 0 ? Lowest : Highest;
            account.energy = 10;
            Run(QString("battle %1 4").arg(outcome));
            alice.Get("PLAY_PVE");
            const QJsonValue boss = WaitFor("START_GAME")["boss"];
            const QJsonValue rows = WaitFor("END_GAME")["player"];
            const int own = rows[0]["totalAtkDamage"].toInt();
            const int bots = rows[1]["totalAtkDamage"].toInt();
            EXPECT_EQ(boss["faction"], 4);
            // The hits of both sides add up to exactly the boss's starting health, so nothing is
            // lost or counted past its end.
            EXPECT_EQ(boss["healthInit"], own + bots);
            // The difference of the two comparisons is 1, -1 or 0: damages of 300 and 200 give 1 -
            // 0 = 1, and equal ones give 0 - 0 = 0.
            EXPECT_EQ((own > bots) - (own < bots), lead);
        }
    }
    // The last pass set the energy to 10 and played one battle, so what is left of the 10 must be
    // too little for another.
    EXPECT_EQ(alice.Ask("PLAY_PVE").value("error"), "Not enough energy");
}

TEST_F(SandboxBattle, EqualCardsHitNothingAndAMissedRoundGoesToTheRival) {
    box.State().arena.next.rivalCards = {BattlePlan::SameCard};
    alice.Get("PLAY_PVE");
    const QJsonValue card = WaitFor("START_ROUND")["cardNumbers"][0];
    // A refused card must not use up the round: the valid choice on the next line still counts.
    EXPECT_TRUE(alice.Ask("SELECT_CARD", {{"cardNumber", 11}}).contains("error"));
    alice.Get("SELECT_CARD", {{"cardNumber", card}});
    EXPECT_EQ(WaitFor("ATTACK_BOSS")["playerAttackBoss"], "");

    EXPECT_FALSE(WaitFor("START_ROUND")["cardNumbers"].toArray().contains(card));
    // Alice chooses nothing in this round. The clock runs on until the round closes by itself, and
    // her missed choice is reported as card 0.
    const QJsonValue missed = WaitFor("ATTACK_BOSS");
    EXPECT_EQ(missed["players"][0]["selectedCard"], 0);
    EXPECT_TRUE(missed["playerAttackBoss"].toString().contains("BOT"));

    alice.Get("SKIP_GAME");
    EXPECT_EQ(alice.Take("END_GAME").value("data")["player"][0]["historySelectedCards"][0], card);
}

TEST_F(SandboxBattle, TheConsoleSendsABattlesPushesTheOtherWayRoundOrTwice) {
    // The message named first is held back until the second has gone out, so START_PHASE is heard
    // after START_ROUND.
    Run("after START_PHASE START_ROUND");
    Run("after ATTACK_BOSS END_GAME");
    Run("repeat START_ROUND");
    alice.chooseCard = Lowest;
    alice.Get("PLAY_PVE");
    WaitFor("END_GAME");
    const QString heard = alice.heard.join(' ');
    EXPECT_TRUE(heard.contains("START_GAME START_ROUND START_ROUND START_PHASE SELECT_CARD")) << qPrintable(heard);
    EXPECT_TRUE(heard.endsWith("END_GAME ATTACK_BOSS")) << "the first hit, after the end";
    // The repeat applies once, not to each round: a battle of n rounds gives n hits and n + 1
    // round starts.
    EXPECT_EQ(alice.heard.count("START_ROUND"), alice.heard.count("ATTACK_BOSS") + 1);
    EXPECT_TRUE(box.Command("after START_GAME").startsWith("error"));
}

TEST_F(SandboxBattle, TwoPlayersInOneRoomMeetChatAndTheWinnerIsPaid) {
    bob.LogIn("bob");
    // This has to be a copy, since `account` itself changes when the battle is paid.
    const Account before = account;
    alice.chooseCard = Highest;
    // Bob's choice is 0 whatever he holds, the number that a missed round shows, which leaves the
    // win to Alice.
    bob.chooseCard = [](const QList<int>&) { return 0; };
    alice.Get("PLAY_PVP", {{"numberTicket", 5}});
    bob.Get("PLAY_PVP", {{"numberTicket", 5}});
    EXPECT_EQ(WaitFor("START_GAME")["players"][1]["id"], box.Player("bob").address);
    bob.Get("CHAT_IN_GAME", {{"text", "hello"}, {"player", account.address}});
    EXPECT_EQ(alice.Take("CHAT_IN_GAME").value("data")["player"], box.Player("bob").address);

    const QJsonValue result = WaitFor("END_GAME");
    EXPECT_EQ(bob.Take("END_GAME").value("data"), result);
    EXPECT_GT(account.pebran, before.pebran);
    EXPECT_EQ(account.pebran, before.pebran + result["player"][0]["rewardPBRToken"].toInt());
    EXPECT_EQ(account.tickets, before.tickets - 5);
    // Alice's earlier balance stands in for Bob's, which works only while both accounts start with
    // the same pebran.
    EXPECT_EQ(box.Player("bob").pebran, before.pebran);
}

TEST_F(SandboxBattle, AnOpponentWhoLeavesLoses) {
    bob.LogIn("bob");
    alice.Get("PLAY_PVP");
    bob.Get("PLAY_PVP");
    WaitFor("START_ROUND");
    bob.Leave();
    EXPECT_TRUE(alice.Take("CANCEL_GAME").contains("data")) << "the one who stays hears of it first";
    const QJsonValue result = alice.Take("END_GAME").value("data");
    EXPECT_EQ(result["skipPlayerId"], box.Player("bob").address);
    EXPECT_GT(result["player"][0]["rewardPBRToken"].toInt(), 0);

    alice.Get("PLAY_PVE");
    WaitFor("START_ROUND");
    alice.Get("LEAVE_ARENA");
    EXPECT_EQ(WaitFor("END_GAME")["skipPlayerId"], account.address);
    EXPECT_EQ(alice.Ask("LEAVE_ARENA").value("error"), "You are not in a battle");
}

TEST_F(SandboxBattle, ALoneSearchCostsNothingUntilTheStandInComes) {
    const int tickets = account.tickets;
    Run("stand-in off");
    alice.Get("PLAY_PVP", {{"numberTicket", 1}});
    EXPECT_EQ(WaitFor("CANCEL_PLAY_PVP")["info"], "Timeout matching player");

    Run("stand-in on");
    alice.Get("PLAY_PVP", {{"numberTicket", 1}});
    alice.Get("CANCEL_PLAY_PVP");
    // Time passes after the cancelling so that a charge that came late would still show in the
    // next check.
    Wait(10);
    EXPECT_EQ(account.tickets, tickets);

    alice.Get("PLAY_PVP", {{"numberTicket", 1}});
    EXPECT_FALSE(WaitFor("START_GAME")["players"][1]["id"].toString().contains("BOT"));
    EXPECT_EQ(account.tickets, tickets - 1);
}

TEST_F(SandboxBattle, SkippingSpendsAllTheEnergyAndBooksWhatItReports) {
    int veko = account.veko;
    int tickets = account.tickets;
    // Ten battles take 65 down to 5, which is 6 for each, and the 5 left over cannot pay for an
    // eleventh.
    account.energy = 65;
    const QJsonArray rows = alice.Get("SKIP_ALL_GAME").toArray();
    for (const QJsonValue row : rows) {
        veko += row["rewardVEKToken"].toInt();
        tickets += row["rewardNumberPVPTicket"].toInt();
    }
    EXPECT_EQ(rows.size(), 10);
    EXPECT_EQ(std::tuple(account.energy, account.veko, account.tickets), std::tuple(5, veko, tickets));
    EXPECT_EQ(alice.Ask("SKIP_ALL_GAME").value("error"), "Not enough energy");
}

} // namespace
} // namespace kavo::sandbox
