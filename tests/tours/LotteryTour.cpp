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
        if (firstOfTheDay) {
            player.WaitFor("Last draw's winners");
            player.Tap("close");
        }
        player.WaitFor("Your heroes");
    }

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
    ASSERT_GT(heroes.size(), 8);

    for (int i = 0; i < 6; ++i) {
        player.Tap(Hero(heroes[i]));
    }
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("price"), "500");
    player.ScrollTo("tickets", "unpick " + QString::number(heroes[4]));
    EXPECT_FALSE(player.Sees(Ticket(heroes[5])));
    player.Tap("unpick " + QString::number(heroes[4]));
    player.Tap(Hero(heroes[5]));
    player.Photograph("LotteryShopPopup");

    player.Tap("buy");
    EXPECT_EQ(player.Reads("question"), "Are you sure you want to buy 5 tickets with price 500 PEBRANS?");
    player.Photograph("ConfirmBuyLotteryTicketPopup");
    box.RefuseNext("BUY_LOTTERY_TICKET", "That ticket is already sold");
    player.Tap("Buy");
    player.WaitFor("That ticket is already sold");
    EXPECT_EQ(Pebran(), "100,000");
    player.ScrollTo("tickets", "unpick " + QString::number(heroes[5]));

    player.Tap("buy");
    player.Tap("Buy");
    player.WaitFor("Tickets bought successfully");
    player.Wait(0.5);
    EXPECT_EQ(Pebran(), "99,500");
    EXPECT_EQ(player.Reads("ticket total"), "5 bought");
    EXPECT_EQ(box.State().lottery.tickets.size(), 5);
    EXPECT_FALSE(player.CanTap("buy"));
    // The limit counts what was bought: no sixth pick by hand.
    player.Tap(Hero(heroes[6]));
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees(Ticket(heroes[6])));

    // The slider picks the rest, beyond the limit.
    const qsizetype rest = heroes.size() - 5;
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
    EXPECT_EQ(player.Reads("price"), QString::number(rest * 100));
    player.Tap("buy");
    EXPECT_EQ(player.Reads("question"),
              Format("Are you sure you want to buy {0} tickets with price {1} PEBRANS?", rest, rest * 100));
    player.Tap("Buy");
    player.WaitFor("All your heroes hold tickets for this draw.");
    player.Wait(0.5);
    EXPECT_EQ(Pebran(), FormatNumber(99'500 - rest * 100, u"N0"));
    EXPECT_EQ(player.Reads("ticket total"), Format("{0} bought", heroes.size()));
    EXPECT_FALSE(player.CanTap("quick pick"));
    player.Photograph("LotteryShopPopup-full");
}

} // namespace

} // namespace kavo
