/*
 * Skips alice's arena battles from the Arena screen, then checks one outcome in three places: the
 * report on screen, the sandbox's account and the client's own balances. A second attempt, made
 * with the energy spent, must be refused and leave the VeKo balance as it was.
 */
#include "net/services/NetworkService.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

using SkipAllBattlesTour = TourTest;

TEST_F(SkipAllBattlesTour, EveryBattleTheEnergyAllowsIsSkippedAndReported) {
    SignIn();
    sandbox::Account& alice = box.Player("alice");
    const int veko = alice.veko;
    const int tickets = alice.tickets;
    player.Tap("Arena");
    player.Tap("skip all battles");
    player.WaitFor("Skip All Battles?");
    player.Photograph("ConfirmSkipAllPvePopup");
    player.Tap("Skip all");
    player.WaitFor("Battle Report");
    player.Wait(0.5);
    player.Photograph("SkipAllPveResultPopup");

    // The report's line is read by position, so the size is asserted first: the checks below index
    // up to totals[10]. Piece 0 must equal pieces 2 and 4 added together.
    const QStringList totals = player.Reads("report totals").split(' ');
    ASSERT_EQ(totals.size(), 13) << qPrintable(totals.join(' '));
    EXPECT_EQ(totals[0].toInt(), totals[2].toInt() + totals[4].toInt());
    EXPECT_GT(totals[0].toInt(), 1);
    EXPECT_EQ(totals[8], FormatNumber(alice.veko - veko, u"N0"));
    EXPECT_EQ(totals[10].toInt(), alice.tickets - tickets);
    // A reference, so the check after the refusal reads the live balance and not a copy from here.
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    EXPECT_EQ(balances.GetMoney(MoneyType::VeKo), alice.veko);
    EXPECT_EQ(balances.GetMoney(MoneyType::PvpTicket), alice.tickets);
    EXPECT_EQ(NetworkService::PlayerInfo().energyInfo->Current(), alice.energy) << "the battles are paid for";
    EXPECT_TRUE(player.Reads("report battles").startsWith("Victory") ||
                player.Reads("report battles").startsWith("Defeat"));
    player.Tap("OK");

    // With the energy spent, the server refuses.
    player.Tap("skip all battles");
    player.Tap("Skip all");
    player.WaitFor("Out of Energy");
    player.Photograph("InfoPopup-out-of-energy");
    EXPECT_TRUE(player.Sees("Not enough energy"));
    EXPECT_EQ(balances.GetMoney(MoneyType::VeKo), alice.veko);
}

} // namespace

} // namespace kavo
