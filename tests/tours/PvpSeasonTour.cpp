/*
 * Follows a PvP season through its countdown, prize table, leaderboard, ticket shop and the claim
 * of last season's prize. The tests shape the server's side first, through box or Command, then
 * act on the screen and compare both sides. Time is moved by waiting, so a check on a clock
 * depends on the waits before it. The claim tests share one rule: however the answer is refused,
 * lost or late, the prize is paid once and the chest then stays shut.
 */
#include "battle/season/LeaderboardRankReward.h"
#include "support/TourTest.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {

namespace {

using PvpSeasonTour = TourTest;

TEST_F(PvpSeasonTour, TheSeasonCountsDownAndItsPrizesGrowWithThePool) {
    // The season is set up before the sign-in, so the first figures the client gets are already
    // these.
    box.State().season.ticketsSpent = 20000;
    box.State().season.end = StartTime.addDays(3).addSecs(3600);
    SignIn();
    player.Tap("Arena");
    player.WaitFor("Season 7");
    player.Photograph("PvpOverviewPopup");
    // Turns the clock part of the label into seconds: "03d 00:59:50" gives 3590. The days are
    // dropped, which is harmless while the two readings fall on the same day count, and the prefix
    // check makes sure of that.
    const auto secondsLeft = [this] {
        const QString left = player.Reads("season ends in");
        EXPECT_TRUE(left.startsWith("03d 00:")) << qPrintable(left);
        return QTime::fromString(left.right(8), "HH:mm:ss").msecsSinceStartOfDay() / 1000;
    };
    const int left = secondsLeft();
    player.Wait(2);
    EXPECT_EQ(secondsLeft(), left - 2);

    // The prize pool is 20,000 x 500 x 5% = 500,000 Pebran. The ranks take 20, 12, 8, 3, 0.6 and
    // 0.3 percent of it each, and over all hundred places this adds up to the whole pool.
    player.Tap("Prizes");
    player.WaitFor("20,000");
    player.Photograph("PvpSeasonPopup");
    // A fifth of five percent of the pool's 20,000 tickets at 500 Pebran each.
    EXPECT_EQ(player.Reads("prizes"), "1st 100,000 2nd 60,000 3rd 40,000 4th to 10th 15,000 11th to 50th 3,000 "
                                      "51st to 100th 1,500");
}

TEST_F(PvpSeasonTour, FightsCloseBeforeTheEndAndANewSeasonStartsTheCountersAfresh) {
    // Reads the state from the event bus, not from a button, so it can be checked whichever popup
    // is open.
    const auto fightsOpen = [] { return Bus::DataOr<EnablePvpFight>(EventName::UI::Select<EnablePvpFight>()).enable; };
    SignIn();
    // The season is left five seconds more than an hour, so that the six-second wait below carries
    // it past the one-hour mark, where fights close. The label may show 01:00:00 to 01:00:09 when
    // it is first read.
    Command("season-end 3605");
    player.Tap("Arena");
    player.WaitFor("Season 7");
    player.Wait(0.5);
    EXPECT_TRUE(player.Reads("season ends in").startsWith("00d 01:00:0")) << qPrintable(player.Reads("season ends in"));
    EXPECT_EQ(player.Reads("tickets spent"), "Tickets spent 160");
    EXPECT_TRUE(fightsOpen());
    player.Wait(6);
    EXPECT_FALSE(fightsOpen());
    player.Photograph("PvpOverviewPopup-closing");
    player.Tap("Battle");
    player.WaitFor("Boss battle");
    player.Wait(0.5);
    // The closing must reach the team screen as well as the bus.
    EXPECT_FALSE(player.CanTap("fight player"));
    player.Photograph("MyTeamPopup-fights-closed");
    player.Tap("PvP");

    // Once the countdown has run out, the client asks until the server has turned the season.
    player.Wait(3600);
    player.WaitFor("Season 8");
    player.Wait(0.5);
    // A new season runs fourteen days, and this reading has to fall within its first ten seconds,
    // between 23:59:50 and 23:59:59.
    EXPECT_TRUE(player.Reads("season ends in").startsWith("13d 23:59:5")) << qPrintable(player.Reads("season ends in"));
    EXPECT_TRUE(fightsOpen());
    player.Tap("close");
    player.Tap("Arena");
    player.WaitFor("Season 8");
    EXPECT_EQ(player.Reads("tickets spent"), "Tickets spent 0");
    EXPECT_EQ(player.Reads("my place"), "Your place 500+");
    player.Photograph("PvpOverviewPopup-new-season");
}

// The server's rank is changed by command while the popup is open, so the later ranks show only
// after a refresh. Rank 0 stands for a player who is not on the board.
TEST_F(PvpSeasonTour, TheLeaderboardFindsThePlayerFirstEighthAndAbsent) {
    SignIn();
    Command("rank 1");
    player.Tap("Arena");
    player.WaitFor("Season 7");
    player.Wait(0.5);
    player.Photograph("PvpOverviewPopup");
    // The first place is told by the medal, so the text carries no number.
    EXPECT_EQ(player.Reads("my place"), "Your place");
    EXPECT_TRUE(Find("my medal").isVisible());
    const QString board = player.Reads("leaderboard");
    const QString me = PlayerAddressFormatConfig().FormattedAddress(box.Player("alice").address);
    // The board is read as one text split at spaces, and section 1 is its second word, the address
    // in the first row.
    EXPECT_EQ(board.section(' ', 1, 1), me) << qPrintable(board);
    EXPECT_EQ(player.Reads("gold chests"), "Gold chests 49");
    EXPECT_EQ(player.Reads("battles"), "Battles 750");
    EXPECT_EQ(player.Reads("free rewards left"), "Free rewards left 5");

    Command("rank 8");
    player.Tap("refresh");
    // A refresh starts a ten-second countdown that shuts the button.
    player.WaitFor("00:10");
    EXPECT_FALSE(player.CanTap("refresh"));
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("my place"), "Your place 8");
    EXPECT_FALSE(Find("my medal").isVisible());
    player.Photograph("PvpOverviewPopup-eighth");
    player.ScrollTo("leaderboard", "8");

    Command("rank 0");
    // Outlasts the ten-second countdown, without which the button could not be tapped again.
    player.Wait(11);
    player.Tap("refresh");
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("my place"), "Your place 500+");
    player.ScrollTo("leaderboard", "500");
    player.Photograph("PvpOverviewPopup-absent");
}

// The player starts with 250,000 Pebran. A thousand tickets at 500 cost 500,000 and are out of
// reach, while three cost 1,500 and leave 248,500.
TEST_F(PvpSeasonTour, TicketsAreBoughtOnlyWhenAffordableAndGranted) {
    SignIn();
    player.Tap("Arena");
    EXPECT_EQ(player.Reads("tickets"), "25");
    player.Tap("tickets");
    player.Type("ticket quantity", "1000");
    player.WaitFor("You do not have enough Pebran.");
    EXPECT_EQ(player.Reads("ticket prices"), "Each 600 500 Total 600,000 500,000");
    EXPECT_FALSE(player.CanTap("buy tickets"));
    player.Photograph("BuyPvpTicketPopup-short");

    player.Type("ticket quantity", "3");
    EXPECT_FALSE(player.Sees("You do not have enough Pebran."));
    // Taken just before the refused purchase, this serves twice: as the state that must not
    // change, and as the base for the state after the granted one.
    const Holdings before = Holds();
    box.RefuseNext("BUY_PVP_TICKET", "Invalid number of tickets");
    player.Tap("buy tickets");
    player.WaitFor("Are you sure you want to buy 3 PvP ticket(s) ?");
    player.Photograph("ConfirmPopup");
    player.Tap("Confirm");
    player.WaitFor("Invalid number of tickets");
    EXPECT_EQ(player.Reads("tickets owned"), "25");
    EXPECT_EQ(Holds(), before);

    player.Tap("buy tickets");
    player.Tap("Confirm");
    player.WaitFor("tickets bought successfully");
    EXPECT_EQ(player.Reads("tickets owned"), "28");
    EXPECT_EQ(player.Reads("Pebran"), "248,500");
    // Comparing the complete holdings also proves that nothing but tickets and Pebran moved.
    Holdings bought = before;
    bought.tickets += 3;
    bought.pebran -= 3 * 500;
    EXPECT_EQ(Holds(), bought);
    player.Photograph("BuyPvpTicketPopup");
}

// The bank is visited before and after the claim, so its locked total can be compared: 3,750 +
// 31,600 = 35,350.
TEST_F(PvpSeasonTour, LastSeasonsPrizeIsClaimedOnce) {
    SignIn();
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    EXPECT_EQ(player.Reads("locked total"), "Locked 3,750");
    // A popup takes the back key, as it takes taps, once its opening has played.
    player.Wait(0.3);
    player.PressBack();
    player.Wait(0.5);
    Command("prize 3");
    player.Tap("Arena");
    player.WaitFor("Claim!");
    player.Photograph("PvpOverviewPopup-prize");
    // Counted after the first visit to the bank, so that only the request caused by the claim can
    // add to it.
    const qsizetype historiesAsked = box.Received("GET_REWARD_HISTORY_ALL").size();
    // The pill that says "Claim!" claims, as the chest beside it does.
    player.Tap("claim prize");
    player.WaitFor("Season 6");
    EXPECT_EQ(box.Received("OPEN_PVP_BOX_REWARD_LEADERBOARD").size(), 1);
    // The prize is paid into the piggy bank, whose list is asked for afresh with the popup's first opening too.
    EXPECT_EQ(box.Received("GET_REWARD_HISTORY_ALL").size(), historiesAsked + 1);
    // Eight percent of five percent of the pool's 15,800 tickets at 500 Pebran each.
    EXPECT_EQ(player.Reads("claimed prize"), "Your rank 3 Your prize 31,600");
    player.Photograph("PvpRewardSeasonPopup");
    player.Tap("Collect");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Claim!"));
    EXPECT_FALSE(player.CanTap("claim prize"));
    EXPECT_TRUE(box.Player("alice").seasonPrize->isClaimed);
    player.Tap("close");
    player.Wait(0.5);
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    EXPECT_EQ(player.Reads("locked total"), "Locked 35,350") << "the prize is locked in the piggy bank";
    player.Wait(0.3);
    player.PressBack();
    player.Wait(0.5);
    player.Tap("Arena");

    // With the prize gone, the chest leads to the current season's prize table and must not open
    // the claim popup again.
    player.Tap("season chest");
    player.WaitFor("Season Prizes");
    EXPECT_FALSE(IsOpen(UIId::PvpRewardSeasonPopup));
}

TEST_F(PvpSeasonTour, ARefusedClaimMayBeTriedAgainAndThreeQuickTapsClaimOnce) {
    SignIn();
    Command("prize 3");
    player.Tap("Arena");
    player.WaitFor("Claim!");
    const Holdings before = Holds();
    // Covers one claim only. The refusal must leave the holdings and the server's claimed mark as
    // they were, or the second try would have nothing to claim.
    box.RefuseNext("OPEN_PVP_BOX_REWARD_LEADERBOARD", "The season is not over yet");
    player.Tap("claim prize");
    player.WaitFor("The season is not over yet");
    player.Wait(2);
    EXPECT_EQ(Holds(), before);
    EXPECT_FALSE(box.Player("alice").seasonPrize->isClaimed);

    // The place is looked up once and tapped by position, so the second and third taps land there
    // even if the first has already changed the pill.
    const QPointF pill = player.Locate("claim prize");
    for (int tap = 0; tap < 3; ++tap) {
        player.TapAt(pill);
    }
    player.WaitFor("Season 6");
    player.Tap("Collect");
    player.Wait(0.5);
    // Four taps in all may send only two requests: the refused one, and a single one for the three
    // quick taps.
    EXPECT_EQ(box.Received("OPEN_PVP_BOX_REWARD_LEADERBOARD").size(), 2) << "one refused, one granted";
    EXPECT_TRUE(box.Player("alice").seasonPrize->isClaimed);
    EXPECT_FALSE(player.CanTap("claim prize"));
}

// A claim whose answer is lost with the link is told by the season as the next login finds it.
TEST_F(PvpSeasonTour, AClaimWhoseAnswerIsLostWithTheLinkIsNotOfferedAgain) {
    SignIn();
    Command("prize 3");
    player.Tap("Arena");
    player.WaitFor("Claim!");
    // The answer is held back before the claim is sent, and the link is dropped half a second
    // after it. The server therefore books the claim while the client never hears of it.
    Command("hold OPEN_PVP_BOX_REWARD_LEADERBOARD");
    player.Tap("claim prize");
    player.Wait(0.5);
    Command("drop");
    player.WaitFor("cannot reach its server");
    // The wait for the lost answer must end with the link, or its panel would cover the Reconnect
    // button.
    EXPECT_FALSE(IsWaitPanelUp());
    player.Tap("Reconnect");
    player.Tap("Play");
    SendLoginForm("alice");
    AwaitHall();
    player.Tap("Arena");
    player.WaitFor("Season 7");
    player.Wait(0.5);
    EXPECT_TRUE(box.Player("alice").seasonPrize->isClaimed);
    EXPECT_FALSE(player.Sees("Claim!"));
    EXPECT_FALSE(player.CanTap("claim prize"));
    EXPECT_FALSE(IsOpen(UIId::PvpRewardSeasonPopup));
}

// The claim's answer shuts the chest at once: the contest detail that tells the same may be slow to come.
TEST_F(PvpSeasonTour, AClaimedPrizeIsNotClaimedAgainBeforeTheSeasonIsToldAfresh) {
    SignIn();
    Command("prize 3");
    player.Tap("Arena");
    player.WaitFor("Claim!");
    // With the contest detail held back, only the claim's own answer can shut the chest.
    Command("hold GET_PVP_CONTEST_DETAIL");
    player.Tap("claim prize");
    player.WaitFor("Season 6");
    player.Tap("Collect");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Claim!"));
    EXPECT_FALSE(player.CanTap("claim prize"));
    player.Tap("season chest");
    player.Wait(1);
    // The count must still be one after the chest is tapped again, which shows that this tap sent
    // no second claim.
    EXPECT_EQ(box.Received("OPEN_PVP_BOX_REWARD_LEADERBOARD").size(), 1);
    EXPECT_TRUE(IsOpen(UIId::PvpSeasonPopup)) << "the chest shows the prizes of the season instead";
}

} // namespace

} // namespace kavo
