/*
 * Loads lottery widgets from QML snippets and checks what they show and announce, and when the
 * lottery handler asks the server for results. Time drives much of it: tests move Clock or
 * TimeManager to just before or after a draw, run some frames and then look at labels, recorded
 * events or the requests that the sandbox received. The win marks live in the LotteryStorage
 * preference, which outlasts a Restart, so tests that go through several cases clear it first.
 */
#include "core/clock/TimeManager.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Clock.h"
#include "lottery/results/PoolWidgets.h"
#include "lottery/results/WinnerLists.h"
#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "lottery/shop/TicketLists.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using LotteryWidgetsTest = OnlineTest;

TEST_F(LotteryWidgetsTest, TheCountdownAnnouncesTheLastSecondAndTheClosingOfTheSale) {
    LogIn();
    Config::Lottery& lottery = LoadGameConfigServerService::Response().data.lottery;
    // Both times are in milliseconds: a cycle of 7200 seconds whose sale closes 600 seconds before
    // the end.
    lottery.reward_interval_time = 2 * 3600 * 1000;
    lottery.reward_interval_close_time = 600 * 1000;
    // The configuration was changed in place, so the event that a reply would have caused is sent
    // by hand for the widgets that listen to it.
    Bus::Emit(EventName::Server::LoadGameConfig);
    auto& text = dynamic_cast<Label&>(*Load(R"(Label {
        CountdownNextLotteryCycleText { colorOnOpenTime: "white"; colorOnCloseTime: "red" } })"));
    Record({"EndCountdownLottery", "EndOpenBuyLottery"});

    // Each case sets the clock a second early: the next tick shows the second asked for.
    const auto at = [&](int second) {
        // Dropping the earlier events leaves those of this one tick to compare with.
        heard.clear();
        TimeManager::Instance()->SetSeconds(second - 1);
        Run(1);
        EXPECT_EQ(TimeManager::Instance()->Seconds(), second);
    };
    // One second is left of the first cycle. At 7200 the next cycle has begun, so the text jumps
    // to the full two hours and not to zero.
    at(7199);
    EXPECT_EQ(text.Text(), "00:00:01");
    EXPECT_EQ(heard, QStringList{"EndCountdownLottery"});
    at(7200);
    EXPECT_EQ(text.Text(), "02:00:00");
    EXPECT_TRUE(heard.isEmpty());
    at(13799);
    EXPECT_EQ(text.Color(), QColor("white"));
    // The second cycle ends at 14400, so the sale closes at 13800; the second before still has the
    // open colour.
    at(13800);
    EXPECT_EQ(heard, QStringList{"EndOpenBuyLottery"});
    EXPECT_EQ(text.Color(), QColor("red"));
    EXPECT_FALSE(lottery.IsOpenBuy());
}

TEST_F(LotteryWidgetsTest, AHeroCellMakesItsCoverWhenItFirstShowsAndFollowsThePicksWhenBoundAgain) {
    LogIn();
    LotteryTickets::Publish({});
    // Two picks are the limit, so the list 1 and 3 further down fills it and locks the other
    // heroes.
    QQuickItem* cell = Load("LotteryTicketCell { config: SelectTicketConfig { maxTicket: 2 } }");
    auto& view = *FindComponent<TicketCellView>(cell);
    auto& cover = Find<QQuickItem>("cover");
    auto& check = Find<QQuickItem>("check");
    // What the cover and the check show, and whether the cover was made at all.
    const auto shows = [&] {
        // The last value tells whether the cover's content was built. Once true it stays true,
        // since the content is hidden and used again rather than removed.
        return std::tuple(IsActiveInHierarchy(&cover), IsActiveInHierarchy(&check), cover.childItems().size() > 1);
    };

    view.UpdateView(1);
    EXPECT_EQ(shows(), std::tuple(false, false, false)) << "nothing is made for a hero who was never picked";
    LotteryTickets::Publish({1});
    EXPECT_EQ(shows(), std::tuple(true, true, true));
    view.UpdateView(2);
    EXPECT_EQ(shows(), std::tuple(false, false, true)) << "a cell bound to another hero drops the old one's marks";
    LotteryTickets::Publish({1, 3});
    EXPECT_EQ(shows(), std::tuple(true, false, true)) << "the picks are full: locked, but not picked";
    // Hero 3 is among the picks, so binding alone, without another Publish, has to bring up both
    // marks.
    view.UpdateView(3);
    EXPECT_EQ(shows(), std::tuple(true, true, true));
    LotteryTickets::Publish({});
    EXPECT_EQ(shows(), std::tuple(false, false, true));
}

TEST_F(LotteryWidgetsTest, TheWinnersOfADrawWithoutAJackpotSurviveAReplyThatCrossesASecond) {
    LogIn();
    // The item is loaded inactive, so that the handler sends nothing until the clock, the silent
    // answer and the recording are ready.
    QQuickItem* handler = Load("Item { LotteryHandler { isLoadOneWhenActive: true } }", false);
    // The reply comes a frame later, in the next second.
    Clock::SetNow(Clock::UtcNow().addMSecs(999 - Clock::UtcNow().time().msec()));
    // The sandbox leaves this request open, because the reply has to repeat the time that the
    // request names and is built further down.
    box.AnswerNext("GET_LOTTERY_RESULT", "");
    const QString result = EventName::UI::Select<GetLotteryResultByDateResponse>();
    ASSERT_EQ(result, "SelectNetwork.Service.Implement.GetLotteryResultByDateResponse") << "the shop's scene hears it";
    Record({result});
    // The clock stands on the last millisecond of a second, so the request is sent with one second
    // and the step after it moves into the next. A handler that compared the reply with the
    // current time would not recognise it.
    SetActive(handler, true);
    Step();
    const auto sent = box.Received("GET_LOTTERY_RESULT");
    ASSERT_EQ(sent.size(), 1);
    // The request writes the month in digits and the reply writes it as a short name, so the same
    // moment is converted from one form to the other.
    const QString stamp =
        FormatDate(*ParseDate(sent[0].data["time"].toString(), u"dd-MM-yyyy HH:mm:ss"), u"dd-MMM-yyyy HH:mm:ss");
    Receive(QString(R"({"id":"GET_LOTTERY_RESULT","data":{"time":"%1","numberTicket":3,"winTickets":[]}})")
                .arg(stamp)
                .toUtf8());
    Settle();

    ASSERT_EQ(heard, QStringList{result});
    const auto assembled = Bus::Data<GetLotteryResultByDateResponse>(result);
    EXPECT_EQ(assembled->numberTicket, 3);
    // The reply above had an empty list, so winners found here show that its ticket count was
    // joined with winners from another source.
    EXPECT_FALSE(assembled->winTickets.isEmpty());
    EXPECT_FALSE(assembled->winTickets.first().isJackpot);
}

TEST_F(LotteryWidgetsTest, EachWalletOnTheDeviceHasItsOwnMarkAndAnUnreadableOneCountsAsNone) {
    // Text that cannot be parsed must count as an empty record: the login still asks for results
    // and a later win is still saved.
    Preferences::SetString("LotteryStorage", "{not a record");
    const auto asked = [&] { return box.Received("GET_LOTTERY_RESULT").size(); };
    // The check follows the configuration by a frame.
    const auto logIn = [&](const QString& name) {
        LogIn(name);
        Run(0.1);
        Settle();
    };
    logIn("alice");
    // A player without a mark for this cycle causes two result requests at login.
    EXPECT_EQ(asked(), 2);

    Bus::Emit(EventName::Client::Lottery::AllowLottery, true);
    Receive(R"({"id":"WIN_LOTTERY","data":{"luckyNumber":7,"type":"DAILY","winOrder":3}})");
    const QString alice = NetworkService::PlayerInfo().address;
    // The mark is filed under the wallet address. Bob therefore still asks twice, bringing the
    // total to 4, while alice's return adds nothing.
    EXPECT_TRUE(Preferences::GetString("LotteryStorage").contains(alice));
    logIn("bob");
    EXPECT_EQ(asked(), 4);
    logIn("alice");
    EXPECT_EQ(asked(), 4);
}

TEST_F(LotteryWidgetsTest, EachPrizeBandIsLabelledByItsOwnRanks) {
    Launch();
    Load(R"(Item {
        Picture { id: medal }
        Label { id: band; objectName: "band" }
        Label { id: prize }
        LotteryDailyRewardCellView { rank: medal; rankText: band; prizeText: prize; rankArtSet: SharedArt.medals }
    })");
    Config::Lottery lottery;
    struct Case {
        const char* top;
        const char* shown;
    };
    const Case cases[] = {
        {"4-10", "4 - 10"}, {"11-50", "11 - 50"}, {"4-7", "4 - 7"}, {"8", "8"}, {"51-100", "51 - 100"}};
    for (const Case& each : cases) {
        lottery.dailyRewardStructure = {{0.1F, each.top}};
        // The same cell is bound again for each band, so a text left over from the previous case
        // would fail the comparison. A band of one rank, such as 8, is shown without a dash.
        Find<LotteryDailyRewardCellView>().UpdateView(lottery.GetFirstTop(0), lottery.GetLastTop(0), 5);
        EXPECT_EQ(Find<Label>("band").Text(), each.shown) << each.top;
    }
}

TEST_F(LotteryWidgetsTest, AWinnersNameIsShownAsWrittenWhateverTagsItHolds) {
    LogIn();
    Load(R"(LotteryWinnerRow {})");
    const QString owner = "<b>0xA</b><color=#00000000>hidden</color><br>";
    for (const bool isJackpot : {true, false}) {
        Find<LatestWinnerCellView>().UpdateView({owner, 111111111111, 4, isJackpot}, 3);
        QStringList shown;
        for (const Label* label : Scene::Root()->findChildren<Label*>()) {
            shown.append(label->PlainText());
        }
        // The name is cut to its first 8 and last 6 characters, and both cuts fall inside the
        // tags. Had the label read the tags as formatting, this exact text would not be found.
        EXPECT_THAT(shown, testing::Contains(owner.left(8) + "..." + owner.right(6))) << isJackpot;
    }
}

TEST_F(LotteryWidgetsTest, AWinIsShownOnceWhetherItWasPushedAtTheDrawOrLater) {
    const auto asked = [&] { return box.Received("GET_LOTTERY_RESULT").size(); };
    const auto logIn = [&] {
        LogIn("alice");
        Run(0.1);
        Settle();
    };
    // The draws fall at midnight UTC, a day apart.
    const QDateTime draw(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC);
    struct Case {
        const char* what;
        int winAt;
        int loginAt;
        bool isCaughtUp;
    };
    const Case cases[] = {
        {"pushed at the draw, the next login in that cycle", 2, 600, false},
        {"pushed at the draw, the next login after the next draw", 2, 86'460, true},
        {"replayed in the afternoon, the next login that evening", 50'000, 70'000, false},
        {"seen the day before, the next login a draw later", -3'600, 600, true},
    };
    for (const Case& each : cases) {
        // The mark of the previous case would otherwise suppress this one's requests.
        Preferences::SetString("LotteryStorage", "");
        Clock::SetNow(draw.addSecs(each.winAt));
        Restart();
        logIn();
        Bus::Emit(EventName::Client::Lottery::AllowLottery, true);
        Receive(R"({"id":"WIN_LOTTERY","data":{"luckyNumber":7,"type":"DAILY","winOrder":3}})");
        // A win before midnight belongs to the cycle that began a day earlier. At -3600, which is
        // 23:00 on the 14th, the mark must hold midnight of the 14th.
        const qint64 cycleStart = draw.addSecs(each.winAt < 0 ? -86'400 : 0).toMSecsSinceEpoch();
        EXPECT_TRUE(Preferences::GetString("LotteryStorage").contains(QString::number(cycleStart))) << each.what;

        Clock::SetNow(draw.addSecs(each.loginAt));
        Restart();
        const qsizetype before = asked();
        logIn();
        // At 86460 the next draw is a minute past, so the old mark no longer counts and both
        // requests go out. At 70000 the cycle is still that of the win at 50000, and none do.
        EXPECT_EQ(asked() - before, each.isCaughtUp ? 2 : 0) << each.what;
    }
}

TEST_F(LotteryWidgetsTest, AWinPushedJustAfterTheDrawIsMarkedInTheDrawsCycleThoughTheServersTimeIsKnownToTheSecond) {
    // The server's time comes in whole seconds and a moment late, so the client's reading of it runs up to a second
    // or so behind: a win pushed as the draw ends must still count for the cycle that the draw began.
    const QDateTime draw(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC);
    struct Case {
        const char* what;
        int configAtMs;
        int winAtMs;
    };
    const Case cases[] = {
        {"the time read at .9 of a second, the win pushed 50 ms after the draw", -2'100, 50},
        {"the time read at .4 of a second, the win pushed 300 ms after the draw", -600, 300},
        {"the time read in whole seconds, the win pushed 2 s after the draw", -3'000, 2'000},
    };
    for (const Case& each : cases) {
        Preferences::SetString("LotteryStorage", "");
        // The configuration is read at this moment, which fixes the client's idea of the server's
        // time. At -2100 ms the clock shows 57.9 seconds but the reply says 57, so the client runs
        // 0.9 seconds behind.
        Clock::SetNow(draw.addMSecs(each.configAtMs));
        Restart();
        LogIn("alice");
        Run(0.1);
        Settle();
        Bus::Emit(EventName::Client::Lottery::AllowLottery, true);
        // Only the device clock moves on. With a lag of 0.9 seconds the win at 50 ms reads as 0.85
        // seconds before the draw, and must still be marked with the draw's midnight.
        Clock::SetNow(draw.addMSecs(each.winAtMs));
        Receive(R"({"id":"WIN_LOTTERY","data":{"luckyNumber":7,"type":"DAILY","winOrder":3}})");
        EXPECT_TRUE(Preferences::GetString("LotteryStorage").contains(QString::number(draw.toMSecsSinceEpoch())))
            << each.what << ": " << qPrintable(Preferences::GetString("LotteryStorage"));

        // Ten minutes later the cycle is the same, so a correct mark keeps the login from asking
        // for results.
        Clock::SetNow(draw.addSecs(600));
        Restart();
        const qsizetype before = box.Received("GET_LOTTERY_RESULT").size();
        LogIn("alice");
        Run(0.1);
        Settle();
        EXPECT_EQ(box.Received("GET_LOTTERY_RESULT").size(), before) << each.what << ": the win is shown again";
    }
}

} // namespace
} // namespace kavo
