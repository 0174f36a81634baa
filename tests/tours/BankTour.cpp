/*
 * Drives the bank's pages by taps and typed input, as a player would, and compares the labels with
 * the account the sandbox server keeps in `box`. Data the client should meet from the start, such
 * as altered logs or a refused fee request, is put into the box before `SignIn`; later changes
 * come through `Command`, which plays the server's part. Balances therefore have two sides, the
 * one on screen and the one in the box, and several steps check that neither moves before the
 * server announces it.
 */
#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/widgets/InputField.h"
#include "sandbox/model/LogRows.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

using BankTour = TourTest;

/// How the logs show a time of March 2024, given in UTC.
QString LogTime(int month, int day, int hour, int minute) {
    // Takes a UTC moment but formats it in the machine's own zone, so the expected text follows
    // the zone the tests run in.
    return FormatDate(QDateTime(QDate(2024, month, day), QTime(hour, minute), Qt::UTC).toLocalTime(), u"f");
}

// Claims the day that is open, first refused and then granted, and then moves the clock to
// midnight to see the next day open without leaving the page.
TEST_F(BankTour, ALockedDayShowsItsSourcesAndAClaimRaisesTheBalance) {
    SignIn();
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    // The total is the sum of the three days read below: 2,940 + 270 + 540 = 3,750.
    EXPECT_EQ(player.Reads("locked total"), "Locked 3,750");
    EXPECT_EQ(player.Reads("claimed total"), "Claimed so far 1,800");
    player.Photograph("LockRewardPopup");
    player.Photograph("BankNavigator");
    const QString days = player.Reads("locked days");
    EXPECT_TRUE(days.contains("Mar 08, 2024 2,940 Claim")) << qPrintable(days);
    // The text stops at the minutes because the countdown runs on while the test reads it.
    EXPECT_TRUE(days.contains("Mar 10, 2024 270 14:59:")) << qPrintable(days);
    EXPECT_TRUE(days.contains("Mar 13, 2024 540 4 days left")) << qPrintable(days);

    // The index counts from zero, so this unfolds the second day, Mar 10, whose one source
    // accounts for its whole 270.
    player.Tap("sources", 1);
    player.ScrollTo("locked days", "09:31:00 AM");
    player.Photograph("LockRewardPopup-sources");
    EXPECT_EQ(player.Reads("day sources"), "09:31:00 AM PvE battle 270");
    player.Tap("sources", 0);
    player.WaitFor("Lottery prize");
    // The sources add up to the day's amount, 2,400 + 240 + 300 = 2,940, and the latest stands
    // first.
    EXPECT_EQ(player.Reads("day sources"),
              "12:10:00 PM Lottery prize 2,400 09:48:00 AM PvE battle 240 09:05:00 AM PvE battle 300");
    // A second tap on the same day folds its sources away again; the short wait lets them go
    // before the check.
    player.Tap("sources", 0);
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Lottery prize"));

    const Holdings before = Holds();
    // Just the next claim is refused, so the second tap below goes through without further setup.
    // The refusal must leave the screen and the holdings as they were.
    box.RefuseNext("CLAIM_REWARD_BY_DATE", "This reward is still locked");
    player.Tap("claim");
    player.WaitFor("This reward is still locked");
    EXPECT_EQ(player.Reads("Pebran"), "250,000");
    EXPECT_EQ(player.Reads("locked total"), "Locked 3,750");
    EXPECT_EQ(Holds(), before);

    player.Tap("claim");
    // The claim moves 2,940 from one side to the other: 250,000 becomes 252,940, locked falls from
    // 3,750 to 810, and claimed rises from 1,800 to 4,740.
    player.WaitFor("252,940");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("Pebran"), "252,940");
    EXPECT_EQ(player.Reads("locked total"), "Locked 810");
    EXPECT_EQ(player.Reads("claimed total"), "Claimed so far 4,740");
    // The days that remain, 270 and 540, are still locked, so no claim button takes a tap.
    EXPECT_FALSE(player.CanTap("claim"));
    Holdings claimed = before;
    claimed.pebran += 2'940;
    claimed.locked -= 2'940;
    EXPECT_EQ(Holds(), claimed);

    // The day's lock opens at midnight, while the player looks on.
    Clock::SetNow(QDateTime(QDate(2024, 3, 14), QTime(23, 59, 57), Qt::UTC));
    // Three seconds before midnight, a wait of 1.5 leaves a countdown of a second or two, hence
    // the prefix `00:00:0`. The wait of 3 after it passes midnight for sure.
    player.Wait(1.5);
    EXPECT_THAT(player.Reads("locked days").toStdString(), testing::StartsWith("Mar 10, 2024 270 00:00:0"));
    player.Wait(3);
    EXPECT_THAT(player.Reads("locked days").toStdString(), testing::StartsWith("Mar 10, 2024 270 Claim"));
    player.Tap("claim");
    // 252,940 + 270 = 253,210.
    player.WaitFor("253,210");
}

// Tries the amount field at its limits, then its keypad, then a whole withdrawal, and last a
// withdrawal while the server holds them back.
TEST_F(BankTour, AWithdrawalIsCheckedRowByRowUntilTheServerHoldsIt) {
    SignIn();
    player.Tap("Bank");
    player.Tap("Bridge");
    player.WaitFor("Pebran in the game");
    player.Tap("Withdraw");
    player.WaitFor("Fee");
    EXPECT_EQ(player.Reads("fee"), "Fee 5%");
    EXPECT_TRUE(player.Sees("100,000 to 500,000"));
    EXPECT_EQ(player.Reads("amount status"), "Please enter the value");
    player.Photograph("WithdrawPopup");

    // Both limits count as allowed: 500000 fails on the balance of 250,000 rather than on the
    // range, and 100000 passes, paying 95,000 after the 5% fee. The long number is beyond a 64-bit
    // integer. The valid row has to stay last, since the keypad steps below start from the 100,000
    // it leaves in the field.
    const std::vector<std::pair<QString, QString>> rows = {
        {"99999", "Value must be greater than 100,000"},
        {"500001", "Value must be less than 500,000"},
        {"300000", "Insufficient balance"},
        {"1000000000000000000000", "Number is too big"},
        {"500000", "Insufficient balance"},
        {"100000", "You will receive 95,000 PEBRAN"},
    };
    for (const auto& [typed, status] : rows) {
        player.Type("amount", typed);
        EXPECT_EQ(player.Reads("amount status"), status) << qPrintable(typed);
        // The button may take taps in just those rows whose status promises a payment.
        EXPECT_EQ(player.CanTap("Withdraw"), status.startsWith("You will")) << qPrintable(typed);
    }
    EXPECT_EQ(Find<InputField>("amount").Text(), "100,000");

    // The keys go where the typing went.
    player.Tap("key back");
    // Back removes the last digit and the grouping is redone: 100,000 becomes 10,000, and the
    // triple zero key then makes it 10,000,000.
    EXPECT_EQ(Find<InputField>("amount").Text(), "10,000");
    player.Tap("key 000");
    EXPECT_EQ(Find<InputField>("amount").Text(), "10,000,000");
    // Three steps back undo the triple zero and leave 10,000, so that the 4 gives 100,004.
    player.Tap("key back");
    player.Tap("key back");
    player.Tap("key back");
    player.Tap("key 4");
    EXPECT_EQ(Find<InputField>("amount").Text(), "100,004");
    // The fee on 100,004 is 5,000.2, which leaves 95,003.8; the player is shown the whole number
    // 95,004.
    EXPECT_EQ(player.Reads("amount status"), "You will receive 95,004 PEBRAN");
    player.Type("amount", "200000");
    EXPECT_EQ(player.Reads("amount status"), "You will receive 190,000 PEBRAN");
    player.Photograph("WithdrawPopup-valid");

    // The phone has no wallet to sign with, so only the server's notice moves the balance.
    // It is told where the withdrawal goes on, and the popup has done its part.
    player.Tap("Withdraw");
    player.WaitFor("Your wallet makes the withdrawal. Your Pebran in the game changes when the server announces it.");
    player.Wait(0.3);
    EXPECT_FALSE(IsWaitPanelUp());
    EXPECT_FALSE(IsOpen(UIId::WithdrawPopup));
    player.Tap("OK");
    player.Wait(0.3);
    EXPECT_FALSE(IsOpen(UIId::InfoPopup));
    EXPECT_EQ(player.Reads("Pebran"), "250,000");
    EXPECT_EQ(box.Player("alice").pebran, 250000);
    // Plays the server's announcement. Now both sides move together, from 250,000 to 50,000.
    Command("withdraw 200000");
    player.WaitFor("Your withdrawal is complete.");
    EXPECT_EQ(player.Reads("Pebran"), "50,000");
    EXPECT_EQ(box.Player("alice").pebran, 50000);
    // Done with, the popup goes, rather than judging the amount again against the balance that paid it.
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::WithdrawPopup));
    EXPECT_FALSE(player.Sees("Insufficient balance"));
    EXPECT_TRUE(IsOpen(UIId::BridgePopup));

    Command("hold-withdrawals");
    player.Tap("Withdraw");
    player.WaitFor("on hold");
    // 120,000 lies within the allowed range but above the 50,000 left, so the status speaks of the
    // balance.
    player.Type("amount", "120000");
    EXPECT_EQ(player.Reads("amount status"), "Insufficient balance");
    EXPECT_FALSE(player.CanTap("Withdraw"));
    player.Photograph("WithdrawPopup-held");
}

TEST_F(BankTour, AFailedFeeRequestKeepsWithdrawingShut) {
    // Set before signing in, so that the first request for the fee meets the refusal.
    box.RefuseNext("/player/get-with-draw-fee", "The fee desk is closed");
    SignIn();
    player.Tap("Bank");
    player.Tap("Bridge");
    player.WaitFor("The server answered with status 400");
    EXPECT_FALSE(player.CanTap("Withdraw"));
    player.Photograph("BridgePopup-no-fee");

    // Each new fee is followed by leaving the bridge and coming back. A fee of 1 keeps the button
    // shut and 0.1 opens it.
    Command("fee 1");
    player.Tap("Piggy bank");
    player.Tap("Bridge");
    // Gives the answer time to arrive; without the wait a shut button would prove nothing.
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("Withdraw"));
    Command("fee 0.1");
    player.Tap("Piggy bank");
    player.Tap("Bridge");
    player.Wait(0.5);
    EXPECT_TRUE(player.CanTap("Withdraw"));
}

TEST_F(BankTour, ADepositArrivesByNoticeWithItsRowInTheHistory) {
    SignIn();
    player.Tap("Bank");
    player.Tap("Bridge");
    player.WaitFor("Deposit");
    // The newest row comes first. The sign follows the direction, minus for a withdrawal and plus
    // for a deposit, and a cancelled row keeps its sign.
    EXPECT_EQ(player.Reads("transactions"), "Withdraw Mar 07 02:10:00 PM Success - 100,000 "
                                            "Withdraw Mar 06 09:44:00 AM Cancel - 120,000 "
                                            "Deposit Mar 02 09:03:00 AM Success + 400,000");
    player.Photograph("BridgePopup");
    player.Tap("what is the bridge");
    player.WaitFor("What is the bridge?");
    player.Photograph("BridgePopup-explained");
    player.Tap("close");
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("What is the bridge?"));

    player.Tap("Deposit");
    player.WaitFor("How much Pebran");
    EXPECT_EQ(player.Reads("amount status"), "Please enter the value");
    EXPECT_FALSE(player.CanTap("Deposit"));
    // More than the 2,147,483,647 a 32-bit integer holds: the field keeps and groups the number,
    // but the button stays shut.
    player.Type("amount", "3000000000");
    EXPECT_EQ(Find<InputField>("amount").Text(), "3,000,000,000");
    EXPECT_FALSE(player.CanTap("Deposit"));
    player.Tap("clear amount");
    EXPECT_EQ(Find<InputField>("amount").Text(), "");
    EXPECT_EQ(player.Reads("amount status"), "Please enter the value");
    EXPECT_FALSE(player.CanTap("clear amount"));
    // The keys build the number from the left: 5, then 5,000, then 50,000.
    player.Tap("key 5");
    player.Tap("key 000");
    player.Tap("key 0");
    EXPECT_EQ(Find<InputField>("amount").Text(), "50,000");
    // A valid deposit has an empty status, where a valid withdrawal names the sum to be received.
    EXPECT_EQ(player.Reads("amount status"), "");
    player.Photograph("DepositPopup");
    player.Tap("Deposit");
    player.WaitFor("Your wallet makes the deposit. Your Pebran in the game changes when the server announces it.");
    player.Wait(0.3);
    EXPECT_FALSE(IsWaitPanelUp());
    EXPECT_FALSE(IsOpen(UIId::DepositPopup));
    EXPECT_EQ(player.Reads("Pebran"), "250,000");
    player.Tap("OK");

    // The tap above changed no balance; this announcement does, from 250,000 to 300,000, in the
    // header and on the bridge page alike.
    Command("deposit 50000");
    player.WaitFor("Your deposit has arrived.");
    EXPECT_EQ(player.Reads("Pebran"), "300,000");
    EXPECT_EQ(player.Reads("game balance"), "300,000");
    player.Wait(0.3);
    // The prefix leaves the last digit of the minute open, as the clock has run on since the test
    // began.
    EXPECT_THAT(player.Reads("transactions").toStdString(), testing::StartsWith("Deposit Mar 14 09:0"));
    // Ending the match in `Withdraw` shows that the new row was put in front of the older ones and
    // replaced none.
    EXPECT_THAT(player.Reads("transactions").toStdString(), testing::HasSubstr("Success + 50,000 Withdraw"));
    player.Photograph("BridgePopup-deposit");
}

TEST_F(BankTour, TheThreeLogsShowTheirRows) {
    // A reference into the box, so the row appended below is part of the server's own account when
    // the client signs in.
    sandbox::Account& alice = box.Player("alice");
    // A prize beyond what the game holds shows as the most it can.
    QJsonObject jackpot = sandbox::LotteryRow(StartTime.addDays(-2), alice.address, 1, true, 0);
    jackpot["rewardPBRToken"] = qint64{5'000'000'000};
    alice.logs.lottery.append(jackpot);
    SignIn();
    player.Tap("Bank");
    player.Tap("History");
    player.WaitFor("Win");
    EXPECT_EQ(player.Reads("PvP log"), Format("{0} 1 Win x750 x1 {1} 5 Lose x1 {2} Free Win", LogTime(3, 13, 13, 20),
                                              LogTime(3, 12, 11, 20), LogTime(3, 11, 9, 20)));
    player.Photograph("HistoryLogPopup");

    player.Tap("log");
    player.Tap("Mystery chests");
    player.WaitFor("VeKo");
    // Just the first row is compared, because the list goes on; its later part is reached by
    // scrolling.
    EXPECT_THAT(player.Reads("chest log").toStdString(),
                testing::StartsWith(Format("{0} x100 VeKo", LogTime(3, 12, 9, 35)).toStdString()));
    player.Photograph("HistoryLogPopup-chests");
    player.ScrollTo("chest log", "x7");
    EXPECT_TRUE(player.Sees("Chests that held nothing"));

    player.Tap("log");
    player.Tap("Lottery prizes");
    player.WaitFor("Daily");
    // The jackpot was dated two days before `StartTime`, hence 12 March at 9:00, and so stands
    // above the daily prize of 8 March.
    EXPECT_EQ(player.Reads("lottery log"), Format("Jackpot +2,147,483,647 Pebran {0} Daily +2,400 Pebran {1}",
                                                  LogTime(3, 12, 9, 0), LogTime(3, 8, 12, 10)));
    player.Photograph("HistoryLogPopup-lottery");
}

TEST_F(BankTour, TheLogsSayWhenTheyAreEmpty) {
    // Emptying these two before the login is enough to bring up the empty text of the locked days,
    // the three logs and the bridge.
    box.Player("alice").logs = {};
    box.Player("alice").rewards = {};
    SignIn();
    player.Tap("Bank");
    player.WaitFor("Nothing is locked.");
    EXPECT_EQ(player.Reads("locked total"), "Locked 0");
    player.Photograph("LockRewardPopup-empty");
    player.Tap("History");
    player.WaitFor("No PvP battle yet.");
    player.Photograph("HistoryLogPopup-empty");
    player.Tap("log");
    player.Tap("Mystery chests");
    player.WaitFor("No chest opened yet.");
    player.Tap("log");
    player.Tap("Lottery prizes");
    player.WaitFor("No lottery prize yet.");
    player.Tap("Bridge");
    player.WaitFor("Nothing has crossed the bridge yet.");
}

TEST_F(BankTour, AnOpenedChestLeadsToItsHistory) {
    // Fixes what the next chest holds, so that the history row can be compared word for word.
    box.State().nextChests = {sandbox::rules::Drop{sandbox::rules::PebranDrop, 2000, 1}};
    SignIn();
    player.Tap("Mystery Chest");
    player.Tap("1 chest");
    player.Tap("open now");
    player.WaitFor("Tap the chest to open it!");
    player.Tap("chest");
    // This way into the history lands on the chest log directly, without a choice in the log list.
    player.Tap("History");
    player.WaitFor("Mystery chests");
    EXPECT_TRUE(IsOpen(UIId::HistoryLogPopup));
    EXPECT_THAT(player.Reads("chest log").toStdString(),
                testing::StartsWith(Format("{0} x2,000 Pebran", FormatDate(Clock::LocalNow(), u"f")).toStdString()));
    player.Photograph("HistoryLogPopup-from-chest");

    player.Tap("close");
    player.Wait(0.5);
    // Closing a history that was opened from the chest must not leave the bank's frame standing
    // behind.
    EXPECT_FALSE(IsOpen(UIId::BankNavigator));
}

} // namespace

} // namespace kavo
