/*
 * Plays the lottery through its screens by naming the controls to tap, then checks each outcome
 * both in the texts on view and in the sandbox's own state. A test first shapes that state or an
 * account, signs in and opens the lottery, since what comes later depends on the settings made
 * before. Purchases are made by tapping, while draws, wins and a lost link are set off by
 * commands. Fixed waits before a negative check give an unwanted popup time to appear. The last
 * fixture repeats one login scenario in two time zones.
 */
#include "core/events/EventName.h"
#include "engine/text/Format.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

class LotteryTour : public TourTest {
protected:
    /// Walks from the hall into the lottery, past the winners that it shows on the first visit of a day.
    void OpenLottery(bool firstOfTheDay = true) {
        player.Tap("Lottery");
        // The default suits a test's first visit. With true on a later visit of the same day, this
        // would wait for a popup that is not due.
        if (firstOfTheDay) {
            player.WaitFor("Last draw's winners");
            player.Tap("close");
        }
        player.WaitFor("Your heroes");
    }

    // Controls are named by hero id, not by position, so a test takes ids from the roster. A hero
    // on offer and the ticket picked for it have separate names, which lets a test tap one and
    // check that the other is absent.
    static QString Hero(qint64 id) { return "hero #" + QString::number(id); }
    static QString Ticket(qint64 id) { return "ticket " + QString::number(id); }

    QString Pebran() { return player.Reads("Pebran"); }
};

TEST_F(LotteryTour, TicketsArePickedByHandUpToTheLimitAndBySliderAndAPurchaseMayBeRefused) {
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 100'000;
    SignIn();
    OpenLottery();
    const QList<qint64> heroes = Roster().Ids();
    // The picks below reach index 6, and the slider needs a real range after five purchases. Nine
    // heroes, the fewest allowed here, leave four for it.
    ASSERT_GT(heroes.size(), 8);

    // Six taps, but the limit is five: the price stays at 5 x 100 = 500 and the sixth hero gets no
    // ticket.
    for (int i = 0; i < 6; ++i) {
        player.Tap(Hero(heroes[i]));
    }
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("price"), "500");
    player.ScrollTo("tickets", "unpick " + QString::number(heroes[4]));
    EXPECT_FALSE(player.Sees(Ticket(heroes[5])));
    // Unpicking one hero frees a place, so the sixth hero now fits and the basket is back at five
    // tickets.
    player.Tap("unpick " + QString::number(heroes[4]));
    player.Tap(Hero(heroes[5]));
    player.Photograph("LotteryShopPopup");

    player.Tap("buy");
    EXPECT_EQ(player.Reads("question"), "Are you sure you want to buy 5 tickets with price 500 PEBRANS?");
    player.Photograph("ConfirmBuyLotteryTicketPopup");
    const Holdings before = Holds();
    // Only the next purchase is refused. The same purchase repeated further down goes through.
    box.RefuseNext("BUY_LOTTERY_TICKET", "That ticket is already sold");
    int told = 0;
    // Counts the toasts, as waiting for the text alone would not notice the refusal being told
    // twice. The one-second wait leaves room for a second toast.
    Bus::Subscribe(EventName::ScreenEvent::ShowToastPanel, nullptr, [&] { ++told; });
    player.Tap("Buy");
    player.WaitFor("That ticket is already sold");
    player.Wait(1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Pebran(), "100,000");
    EXPECT_EQ(Holds(), before);
    EXPECT_TRUE(box.State().lottery.tickets.isEmpty());
    // The picks must survive a refusal: the ticket is still in the basket, so the next attempt
    // buys without picking again.
    player.ScrollTo("tickets", "unpick " + QString::number(heroes[5]));

    player.Tap("buy");
    player.Tap("Buy");
    player.WaitFor("Tickets bought successfully");
    player.Wait(0.5);
    EXPECT_EQ(Pebran(), "99,500");
    EXPECT_EQ(player.Reads("ticket total"), "5 bought");
    EXPECT_EQ(box.State().lottery.tickets.size(), 5);
    // The expected holdings start from the snapshot taken before the refusal, so any change
    // besides the 500 Pebran fails the comparison.
    Holdings bought = before;
    bought.pebran -= 500;
    EXPECT_EQ(Holds(), bought);
    EXPECT_FALSE(player.CanTap("buy"));
    // The limit counts what was bought: no sixth pick by hand.
    player.Tap(Hero(heroes[6]));
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees(Ticket(heroes[6])));

    // The slider picks the rest, beyond the limit.
    const qsizetype rest = heroes.size() - 5;
    // The slider's position is a fraction: 1 stands for all the remaining heroes and 0 for a
    // single ticket. With 20 heroes, 15 remain and the quick pick price reads 1,500.
    player.Slide("quick pick count", 1);
    EXPECT_EQ(player.Reads("fewest") + " " + player.Reads("most"), Format("1 {0}", rest));
    EXPECT_EQ(player.Reads("quick pick tickets"), QString::number(rest));
    EXPECT_EQ(player.Reads("quick pick price"), FormatNumber(rest * 100, u"N0"));
    player.Slide("quick pick count", 0);
    EXPECT_EQ(player.Reads("quick pick tickets"), "1");
    EXPECT_EQ(player.Reads("quick pick price"), "100");
    player.Slide("quick pick count", 1);
    player.Tap("quick pick");
    player.Wait(0.3);
    // The basket shows its price without group separators, unlike the quick pick price above: 1500
    // against 1,500.
    EXPECT_EQ(player.Reads("price"), QString::number(rest * 100));
    player.Tap("buy");
    EXPECT_EQ(player.Reads("question"),
              Format("Are you sure you want to buy {0} tickets with price {1} PEBRANS?", rest, rest * 100));
    player.Tap("Buy");
    player.WaitFor("All your heroes hold tickets for this draw.");
    player.Wait(0.5);
    EXPECT_EQ(Pebran(), FormatNumber(99'500 - rest * 100, u"N0"));
    EXPECT_EQ(player.Reads("ticket total"), Format("{0} bought", heroes.size()));
    EXPECT_EQ(box.State().lottery.tickets.size(), heroes.size());
    bought.pebran -= rest * 100;
    EXPECT_EQ(Holds(), bought);
    EXPECT_FALSE(player.CanTap("quick pick"));
    player.Photograph("LotteryShopPopup-full");
}

TEST_F(LotteryTour, TheSaleClosesUnderAnOpenConfirmation) {
    // The clock starts a quarter of a minute before a draw; with this cycle the sale closes 25 seconds later.
    box.State().lottery.cycleSeconds = 2 * 3600;
    // The sale ends 3590 seconds before the draw. Ending 25 seconds after the start means 3615
    // seconds remain at first, an hour and the quarter of a minute.
    box.State().lottery.closedSeconds = 3590;
    SignIn();
    OpenLottery();
    const QList<qint64> heroes = Roster().Ids();
    player.Tap(Hero(heroes[0]));
    player.Tap(Hero(heroes[1]));
    player.Tap("buy");
    player.WaitFor("Are you sure you want to buy 2 tickets with price 200 PEBRANS?");

    // The confirmation is left unanswered on purpose. The 30-second limit covers the 25 seconds
    // until the sale closes.
    player.WaitFor("Ticket sales are closed until the draw.", 30);
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::ConfirmBuyLotteryTicketPopup));
    EXPECT_FALSE(player.CanTap("buy"));
    EXPECT_FALSE(player.Sees(Ticket(heroes[0])));
    // Half a second past closing, the countdown still shows 3590 seconds, which is 00:59:50.
    EXPECT_TRUE(player.Reads("next draw").endsWith("00:59:50")) << qPrintable(player.Reads("next draw"));
    player.Photograph("LotteryShopPopup-closed");
    EXPECT_TRUE(box.State().lottery.tickets.isEmpty());
}

TEST_F(LotteryTour, ADrawShowsItsWinnersAndThePlayersOwnWins) {
    // Makes the result predictable: the first hero picked is expected to win first prize and the
    // second hero second prize.
    box.State().lottery.favoursPlayers = true;
    SignIn();
    OpenLottery();
    player.Photograph("LotteryWinnersPopup-before");
    const QList<qint64> heroes = Roster().Ids();
    player.Tap(Hero(heroes[0]));
    player.Tap(Hero(heroes[1]));
    player.Tap("buy");
    player.Tap("Buy");
    player.WaitFor("Tickets bought successfully");
    player.Wait(3);

    // Two of the 402 tickets take the first ranks, which share 20,100 Pebran of the takings by the prize table.
    Command("draw");
    player.WaitFor("First prize!");
    EXPECT_EQ(player.Reads("won ticket"), "#" + QString::number(heroes[0]));
    player.Photograph("WinLotteryPopup");
    player.Tap("collect");
    // The second win opens only after the first is collected, so each popup has to be dismissed in
    // turn.
    player.WaitFor("Second prize!");
    EXPECT_EQ(player.Reads("won ticket"), "#" + QString::number(heroes[1]));
    player.Tap("collect");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));

    const QString alice = box.Player("alice").address;
    player.Tap("Winners");
    player.WaitFor("JACKPOT");
    const QString winners = player.Reads("winners");
    // The row keeps eight characters from the front of the address and six from the back. The
    // 4,020 is a fifth of the 20,100 shared out.
    EXPECT_TRUE(winners.contains(alice.left(8) + "..." + alice.right(6) + " 4,020")) << qPrintable(winners);
    player.Photograph("LotteryWinnersPopup");
    player.Tap("close");
    player.Tap("Daily draw");
    player.WaitFor("4,020");
    player.Photograph("LotteryDailyLogPopup");
    player.Tap("close");
    player.Tap("Jackpots");
    player.WaitFor("250,000");
    player.Photograph("LotteryLogPopup");
    player.Tap("close");
    player.Tap("How it works");
    player.WaitFor("Today's prizes");
    player.Photograph("WhatIsLuckyMenPopup");
}

// What the first player asked for and what was still to show them ends with their link.
TEST_F(LotteryTour, ADrawAskedForAndWinsUnseenWhenTheLinkIsLostAreNotTheNextPlayers) {
    SignIn("alice");
    // Keeps the request for the last draw unanswered until the link is lost. The winners' popup
    // cannot be expected then, which is why this visit does not go through OpenLottery.
    Command("hold GET_LOTTERY_RESULT");
    player.Tap("Lottery");
    player.WaitFor("Your heroes");
    player.PressBack();
    player.Wait(0.5);
    // Three wins are queued but only the jackpot gets on view, so two are still unseen when the
    // link drops.
    Command("win jackpot");
    Command("win 1");
    Command("win 7");
    player.WaitFor("JACKPOT");
    Command("drop");
    player.WaitFor("cannot reach its server");
    player.Tap("Reconnect");
    player.Tap("Play");
    SendLoginForm("bob");
    AwaitHall();
    // Time for a win left over from the first player to open, if one was kept.
    player.Wait(1);
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup)) << qPrintable(player.Reads("prize"));

    // The next player asks afresh and is answered.
    OpenLottery();
    player.Tap("Winners");
    player.WaitFor("JACKPOT");
    EXPECT_TRUE(IsOpen(UIId::LotteryWinnersPopup));
}

TEST_F(LotteryTour, ThreeWinsInARowAreShownInTurnAndARepeatedNoticeOnce) {
    SignIn();
    Command("win jackpot");
    Command("win 1");
    Command("win 7");
    // Repeats a win that is still waiting its turn. Nothing may be open after the three collects,
    // so a fourth popup would fail the test.
    Command("win 1");
    player.WaitFor("JACKPOT");
    EXPECT_EQ(player.Reads("prize"), "250,000");
    player.Photograph("WinLotteryPopup-jackpot");
    player.Tap("collect");
    player.WaitFor("First prize!");
    player.Photograph("WinLotteryPopup-first");
    player.Tap("collect");
    player.WaitFor("Rank 7");
    EXPECT_EQ(player.Reads("won rank"), "7");
    player.Photograph("WinLotteryPopup-seventh");
    player.Tap("collect");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));
}

TEST_F(LotteryTour, ANoticeOfAWinThatNamesNoTicketOpensNothing) {
    SignIn();
    for (const char* win : {R"({})", R"({"luckyNumber":0,"type":"DAILY","rewardPBRToken":100})"}) {
        SCOPED_TRACE(win);
        // Pushed as raw JSON to control the exact fields: one notice has no data at all, the other
        // a ticket number of zero.
        box.Push("alice", QString(R"({"id":"WIN_LOTTERY","data":%1})").arg(win).toUtf8());
        player.Wait(1);
        EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));
    }
    // A proper win must still open afterwards, which shows that the empty notices did not block
    // the ones behind them.
    Command("win 1");
    player.WaitFor("First prize!");
}

TEST_F(LotteryTour, AWinDuringABattleIsShownOnceTheBattleIsLeft) {
    sandbox::Pacing& pacing = box.State().arena.pacing;
    // Shortens the steps of the battle so that it ends well within the 120 seconds allowed below.
    pacing = {.entrance = std::chrono::seconds(1),
              .phase = std::chrono::seconds(1),
              .round = std::chrono::seconds(2),
              .reveal = std::chrono::milliseconds(300),
              .attack = std::chrono::seconds(1)};
    SignIn();
    player.Tap("Arena");
    player.Tap("Battle");
    player.Tap("fight boss");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvpBattleWindow); }, 10));
    // Sent only once the battle window is open, so the win arrives during the fight. It must stay
    // hidden on the result screen too.
    Command("win 2");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvPResultStatus); }, 120));
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));

    player.Tap("continue");
    player.Tap("to hall");
    player.WaitFor("Second prize!");
    player.Photograph("WinLotteryPopup-after-battle");
    player.Tap("collect");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));
}

/// A device in a zone, given as POSIX does: "XST+5" is five hours west of UTC.
class LotteryCatchUpTour : public LotteryTour, public testing::WithParamInterface<const char*> {
protected:
    // The old zone is saved before it is overwritten. Without tzset the C library could go on
    // using the zone it had already read.
    LotteryCatchUpTour() : _zone(qgetenv("TZ")) {
        qputenv("TZ", GetParam());
        tzset();
    }

    ~LotteryCatchUpTour() override {
        // A null value means that TZ was not set at all, so it is removed again instead of being
        // left behind as an empty string.
        _zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", _zone);
        tzset();
    }

private:
    QByteArray _zone;
};

TEST_P(LotteryCatchUpTour, AWinMissedWhileAwayIsShownOnceAfterTheNextLogin) {
    SignIn();
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));
    Restart();
    // The player is named because nobody is signed in after the restart, so the win falls while
    // alice is away.
    Command("@alice win 3");

    SignIn();
    player.WaitFor("Third prize!");
    player.Tap("collect");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));

    // A second restart checks that the win counts as shown beyond the life of one run.
    Restart();
    SignIn();
    player.Wait(2);
    EXPECT_FALSE(IsOpen(UIId::WinLotteryPopup));
}

INSTANTIATE_TEST_SUITE_P(Zones, LotteryCatchUpTour, testing::Values("XST+5", "XST-9"));

} // namespace

} // namespace kavo
