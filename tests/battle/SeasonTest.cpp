/*
 * Covers the PvP season: counters that start afresh with it, prizes worked out from its ticket
 * total, the countdown that closes fights, and the leaderboard's labels and refresh button. Season
 * details arrive through ReceiveSeason or a request, and prizes are priced from the details last
 * received. Widgets get the prize table as a LeaderboardRankReward on the bus, and the countdown's
 * verdict is read back from there as an EnablePvpFight.
 */
#include "battle/leaderboard/LeaderboardViews.h"
#include "battle/season/GetPvpContestDetailServerService.h"
#include "battle/season/PvpSeasonWidgets.h"
#include "core/clock/TimeManager.h"
#include "engine/time/Clock.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class SeasonTest : public OnlineTest {
protected:
    static LoginResponse& Login() { return LoginServerService::Response().data; }

    // Takes the rank from the field at the time of the call, so a test changes the field first and
    // then receives. Both ticket totals are fixed.
    void ReceiveSeason(int index) {
        Receive(QString(R"({"id":"GET_PVP_CONTEST_DETAIL","data":{"seasonIndex":%1,"totalSpendPVPTicket":1234,
            "totalLastSpendPVPTicket":999,"myReward":{"rank":%2},"topAccounts":[]}})")
                    .arg(index)
                    .arg(rank)
                    .toUtf8());
    }

    // Empty while no season is known, which is not the same as fights being closed.
    static std::optional<EnablePvpFight> Fights() {
        return Bus::Data<EnablePvpFight>(EventName::UI::Select<EnablePvpFight>());
    }

    int rank = 1;
};

TEST_F(SeasonTest, OnlyALaterChangeOfSeasonStartsTheCountersAfresh) {
    LogIn();
    const auto counters = [] {
        return QList<int>{Login().numberPVPContesntGame, Login().numberPVPContestWinGame,
                          Login().numberPVPContestSpendTicket};
    };
    LoginServerService::AddPvpGame(3);
    LoginServerService::AddPvpWinGame(2);
    LoginServerService::AddPvpContestSpendTicket(4);
    const QList<int> before = counters();
    // The first season heard of is no change, so the counters stay. The error after it must not
    // lose the index, or the step to 8 would pass for a first season again.
    ReceiveSeason(7);
    Receive(R"({"id":"GET_PVP_CONTEST_DETAIL","error":"busy"})");
    EXPECT_EQ(counters(), before);
    ReceiveSeason(8);
    EXPECT_EQ(counters(), QList<int>({0, 0, 0}));
    // A game counted in season 8 survives hearing of season 8 once more.
    LoginServerService::AddPvpGame(1);
    ReceiveSeason(8);
    EXPECT_EQ(Login().numberPVPContesntGame, 1);
}

TEST_F(SeasonTest, PrizesArePricedInSinglePrecisionFromThePool) {
    LogIn();
    auto& pvp = LoadGameConfigServerService::Response().data.pvp;
    pvp.ticket_price = 20;
    // The spaces in the last key must be skipped, so that it reads as ranks 4 to 10.
    pvp.leaderboard_reward = {{"1", 0.25F}, {"2-3", 0.1F}, {" 4 - 10 ", 0.01F}};
    rank = 11;
    ReceiveSeason(1);
    const LeaderboardRankReward prizes(pvp);
    ASSERT_EQ(prizes.GetRanks().size(), 3);
    // 1234 tickets at 20 make 24680. A twentieth of that, 1234, is shared out, and a quarter of
    // it, 308.5, is cut to 308.
    EXPECT_EQ(prizes.GetRanks()[0].pebran, 308);
    EXPECT_EQ(prizes.GetRanks()[2].topMin, 4);
    EXPECT_EQ(prizes.GetRanks()[2].topMax, 10);
    // Rank 11 lies beyond the last band and wins nothing.
    EXPECT_EQ(prizes.GetMyPebranRewardLastSeason(), 0);
    EXPECT_EQ(GetPvpContestDetailServerService::GetTotalSpendPvpTicket(PvpSeasonType::Last), 19980);
    EXPECT_DOUBLE_EQ(GetPvpContestDetailServerService::GetTotalSeasonPvpMoneyReward(PvpSeasonType::Last), 999);

    rank = 2;
    ReceiveSeason(1);
    // The prizes object was not rebuilt, so the rank is looked up at the call. Rank 2 gets a tenth
    // of 999, and 99.9 is cut to 99, not rounded.
    EXPECT_EQ(prizes.GetMyPebranRewardLastSeason(), 99);
    Receive(R"({"id":"GET_PVP_CONTEST_DETAIL","error":"busy"})");
    // An error drops the totals, so prizes built after it are worth nothing.
    EXPECT_EQ(LeaderboardRankReward(pvp).GetRanks()[0].pebran, 0);
}

TEST_F(SeasonTest, FightsCloseBeforeTheEndAndTheCountdownIsRightAcrossMidnight) {
    LogIn();
    // Midnight comes 40 seconds in, with 50 of the season's 90 seconds still to run.
    TimeManager::Instance()->SetSeconds(TimeManager::SECOND_PER_DAY - 40);
    Load(R"(Label { objectName: "left"; PvpSeasonCountdown { unEnablePvpFightSeconds: 60 } })");
    EXPECT_FALSE(Fights());
    Command("season-end 90");
    GetPvpContestDetailServerService::SendRequest();
    Settle();
    EXPECT_TRUE(Fights()->enable);
    EXPECT_EQ(Find<Label>("left").Text(), "00d 00:01:30");

    // After 29 seconds 61 are left and fights stay open; after 30.5 fewer than 60 are left and
    // they close.
    Run(29);
    EXPECT_TRUE(Fights()->enable);
    Run(1.5);
    EXPECT_FALSE(Fights()->enable);
    Run(60);
    EXPECT_EQ(Find<Label>("left").Text(), "00d 00:00:00");
    // Recording starts once the season is over, so what is heard is the countdown asking for new
    // details, a single time within the second.
    Record({"GET_PVP_CONTEST_DETAIL"});
    Run(1);
    EXPECT_THAT(heard, testing::ElementsAre("GET_PVP_CONTEST_DETAIL"));
    // Two days take 172800 of the 200000 seconds; the other 27200 are 7 hours, 33 minutes and 20
    // seconds.
    EXPECT_EQ(PvpSeasonCountdown::FormattedDays(200000), "02d 07:33:20");
}

TEST_F(SeasonTest, EachPrizeBandIsLabelledByItsOwnRanks) {
    LogIn();
    ReceiveSeason(1);
    Load(R"(Item {
        Label { id: pool }
        Label { id: r0; objectName: "r0" } Label { id: r1; objectName: "r1" }
        Label { id: r2; objectName: "r2" } Label { id: r3; objectName: "r3" }
        Label { id: p0 } Label { id: p1 } Label { id: p2 } Label { id: p3 }
        PvpSeasonRewardInfo { totalSpendTicketText: pool; rankTexts: [r0, r1, r2, r3]; rewardTexts: [p0, p1, p2, p3] }
    })");
    Config::Pvp pvp;
    pvp.ticket_price = 10;
    pvp.leaderboard_reward = {{"1", 0.5F}, {"2-5", 0.1F}, {"6-12", 0.01F}};
    Bus::Emit(EventName::UI::Select<LeaderboardRankReward>(), LeaderboardRankReward(pvp));
    EXPECT_EQ(Find<Label>("r0").Text(), "1st");
    EXPECT_EQ(Find<Label>("r1").Text(), "2nd to 5th");
    EXPECT_EQ(Find<Label>("r2").Text(), "6th to 12th");
    EXPECT_EQ(Find<Label>("r3").Text(), "-") << "a label without a row";

    // A row whose ranks cannot be read names none.
    pvp.leaderboard_reward = {{"", 0.5F}, {"-5", 0.1F}, {"first", 0.01F}, {"0", 0.01F}};
    Bus::Emit(EventName::UI::Select<LeaderboardRankReward>(), LeaderboardRankReward(pvp));
    for (const char* name : {"r0", "r1", "r2", "r3"}) {
        EXPECT_EQ(Find<Label>(name).Text(), "-") << name;
    }

    struct Case {
        int rank;
        const char* ordinal;
    };
    // 11, 12 and 13 take "th" whatever their last digit, and so do 111 and 112, while 21 and 101
    // go by the last digit.
    const Case ordinals[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},    {11, "11th"},
                             {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},  {23, "23rd"},
                             {100, "100th"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const Case& each : ordinals) {
        EXPECT_EQ(PvpSeasonRewardInfo::Ordinal(each.rank), each.ordinal);
    }
}

TEST_F(SeasonTest, ARecycledRowWithoutAPrizeShowsTheDefault) {
    LogIn();
    Config::Pvp pvp;
    pvp.ticket_price = 10;
    // Rank 2 is in two rows. Of the 617 shared out here, a tenth would give 61 and a fifth gives
    // 123.
    pvp.leaderboard_reward = {{"1", 0.5F}, {"2-3", 0.1F}, {"2", 0.2F}};
    ReceiveSeason(1);
    Load(R"(Label { LeaderboardPvpCoreView {} LeaderboardPvpPebranRewardText {} })");
    auto& row = Find<LeaderboardPvpCoreView>();
    const auto prize = [&](int rank) {
        row.UpdateView({.rank = rank});
        return Find<Label>().Text();
    };
    // No prize table has been emitted yet, so even a rank with a prize shows the default.
    EXPECT_EQ(prize(2), "-----");
    Bus::Emit(EventName::UI::Select<LeaderboardRankReward>(), LeaderboardRankReward(pvp));
    EXPECT_EQ(prize(1), "308");
    // The last row that holds the rank wins.
    EXPECT_EQ(prize(2), "123");
    // The row still shows 123 from the call before, so a rank without a prize has to overwrite it.
    EXPECT_EQ(prize(4), "-----");
}

TEST_F(SeasonTest, TheRefreshRestsForItsTimeAcrossMidnight) {
    LogIn();
    // Midnight falls four seconds into the ten seconds of rest.
    TimeManager::Instance()->SetSeconds(TimeManager::SECOND_PER_DAY - 4);
    Load(R"(Button {
        Label { id: rest; objectName: "rest" }
        Picture { id: face; objectName: "face" }
        LeaderboardRefreshButton {
            text: rest; image: face; limitSeconds: 10; refreshString: "Refresh"
            normalSprite: "icon/refresh"; countdownSprite: "icon/hourglass"
        }
    })");
    auto& button = Find<Button>();
    Record({"GET_PVP_CONTEST_DETAIL"});
    Find<LeaderboardRefreshButton>().RefreshLeaderboard();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(Find<Label>("rest").Text(), "00:10");
    EXPECT_EQ(Find<Picture>("face").SpriteName(), "icon/hourglass");
    // The button is not given back the moment zero shows; that takes up to one more second.
    Run(10.5);
    EXPECT_EQ(Find<Label>("rest").Text(), "00:00");
    Run(1);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(Find<Label>("rest").Text(), "Refresh");
    // The whole rest, its end included, sends no request beyond the first.
    EXPECT_EQ(heard.size(), 1);
}

} // namespace
} // namespace kavo
