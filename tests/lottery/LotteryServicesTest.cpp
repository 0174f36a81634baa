/*
 * Checks how the lottery services pair replies with requests, sort and merge the win logs, pick
 * the time of the cycle just ended and compute prizes. The tests mostly send several requests
 * first and then feed the replies by hand, since requests for one command share an id and can be
 * told apart by their order alone. The prize and time tests change the configuration instead,
 * either in the held response or through a new reply.
 */
#include "engine/json/Json.h"
#include "engine/time/Clock.h"
#include "lottery/services/GetLogLotteryServerService.h"
#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "lottery/services/LotteryRules.h"
#include "lottery/services/TicketServices.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using LotteryServicesTest = OnlineTest;

TEST_F(LotteryServicesTest, EachPurchaseIsChargedForTheTicketsThatItSent) {
    LogIn();
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    const int before = balances.GetMoney(MoneyType::Pebran);
    BuyLotteryTicketServerService::SendRequest({{1, 2}});
    BuyLotteryTicketServerService::SendRequest({{3, 4, 5}});
    // The refusal answers the purchase of two tickets and the success answers that of three, so
    // three are charged.
    Receive(R"({"id":"BUY_LOTTERY_TICKET","data":"","error":"no"})");
    Receive(R"({"id":"BUY_LOTTERY_TICKET","data":"ok"})");
    EXPECT_EQ(balances.GetMoney(MoneyType::Pebran), before - 3 * GameConfig().lottery.price);
}

TEST_F(LotteryServicesTest, OverlappingLogRequestsAreFiledEachUnderItsOwnLog) {
    LogIn();
    using Log = GetLogLotteryServerService;
    Log::SendRequest(LotteryType::DAILY, true);
    Log::SendRequest(LotteryType::JACKPOT, true);
    Log::SendRequest(LotteryType::DAILY, true);
    Receive(R"({"id":"GET_LOG_LOTTERY","data":[{"time":1,"luckyNumber":1},{"time":2,"luckyNumber":2}]})");
    Receive(R"({"id":"GET_LOG_LOTTERY","data":[{"time":2,"luckyNumber":3,"lotteryType":"JACKPOT"}]})");
    // The third reply fails the second request for the daily log. The rows filed by the first
    // reply must stay.
    Receive(R"({"id":"GET_LOG_LOTTERY","error":"no"})");

    EXPECT_TRUE(Log::IsError());
    // The shared jackpot log was not asked for here, the three requests being for the player's own
    // logs, and a log without a reply reads as an error.
    EXPECT_TRUE(Log::AllJackpotResponse().IsError());
    QList<qint64> numbers;
    for (const LogLotteryResponse& win : Log::SoftFullLogOwner()) {
        numbers.append(win.luckyNumber);
    }
    // The own daily and jackpot wins are merged with the newest first. Numbers 2 and 3 both have
    // time 2, and the daily one comes before the jackpot one.
    EXPECT_EQ(numbers, QList<qint64>({2, 3, 1}));
}

TEST_F(LotteryServicesTest, AWinOfADrawTheClientDoesNotKnowIsLeftOutOfItsLogAndTheRestStands) {
    LogIn();
    using Log = GetLogLotteryServerService;
    Log::SendRequest(LotteryType::JACKPOT, false);
    Receive(R"({"id":"GET_LOG_LOTTERY","data":[{"time":1,"luckyNumber":1,"lotteryType":"JACKPOT"},
        {"time":2,"luckyNumber":2,"lotteryType":"WEEKLY"},{"time":3,"luckyNumber":3,"lotteryType":"JACKPOT"}]})");

    ASSERT_FALSE(Log::AllJackpotResponse().IsError());
    QList<qint64> numbers;
    for (const LogLotteryResponse& win : Log::SortAllJackpot()) {
        numbers.append(win.luckyNumber);
    }
    // The WEEKLY row in the middle is skipped without failing the reply, and the remaining two
    // come newest first.
    EXPECT_EQ(numbers, QList<qint64>({3, 1}));
}

TEST_F(LotteryServicesTest, AResultGoesToWhoAskedForItAndAWaitEndsWithItsLink) {
    LogIn();
    using Result = GetLotteryResultByDateServerService;
    box.AnswerNext("GET_LOTTERY_RESULT", "");
    const auto answered = Result::SendRequest({});
    const auto lost = Result::SendRequest({});
    // Two requests wait and one reply comes: it goes to the earlier one. Its tickets arrive in the
    // order 3, 1, 2 and are sorted by winOrder, so the first has order 1.
    Receive(R"({"id":"GET_LOTTERY_RESULT","data":{"winTickets":[{"winOrder":3},{"winOrder":1},{"winOrder":2}]}})");
    EXPECT_EQ(answered.Result().data.winTickets.first().winOrder, 1);
    EXPECT_FALSE(lost.IsReady());

    // A new connection will not bring answers to requests of the old one, so the open wait is
    // completed with an error rather than left hanging.
    Bus::Emit(EventName::Server::Connect);
    EXPECT_TRUE(lost.Result().IsError());
}

TEST_F(LotteryServicesTest, TheCycleJustEndedIsTheServersWhateverTheDeviceClockSays) {
    LogIn();
    const QDateTime draw(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC);
    struct Case {
        int serverAt;
        int deviceAt;
        const char* key;
    };
    const Case cases[] = {
        {5, -10, "14-03-2024 00:00:05"},
        {-5, 10, "13-03-2024 23:59:55"},
        {3'600, 3'600, "14-03-2024 01:00:00"},
    };
    for (const Case& each : cases) {
        // The device clock is set before the configuration is read, so that both times stand for
        // the same moment.
        Clock::SetNow(draw.addSecs(each.deviceAt));
        LoadGameConfigResponse config = GameConfig();
        // The English locale keeps the month as Mar whatever the language of the machine that runs
        // the test.
        config.serverTime = QLocale(QLocale::English).toString(draw.addSecs(each.serverAt), "dd-MMM-yyyy HH:mm:ss");
        Receive(R"({"id":"LOAD_GAME_CONFIG","data":)" + Json::Write(config).toUtf8() + "}");
        // The key is the server's time less one day. With the server at 00:00:05 on the 15th and
        // the device still on the 14th, it is 00:00:05 on the 14th.
        EXPECT_EQ(GetLotteryResultByDateRequest::OfPreviousCycle(LotteryType::DAILY).time, each.key)
            << each.serverAt << " " << each.deviceAt;
    }
}

TEST_F(LotteryServicesTest, PrizesOfAHugeCycleDoNotOverflow) {
    LogIn();
    // The held response is changed in place, so the rules see the new price and bands without
    // another reply.
    Config::Lottery& lottery = LoadGameConfigServerService::Response().data.lottery;
    lottery.price = 1 << 20;
    lottery.dailyRewardStructure = {{0.5F, "1"}, {0.25F, "4-10"}};
    Receive(R"({"id":"GET_LOTTERY_DETAIL","data":{"totalSoldTicketOfDay":5120,"poolRewardPBRJackpot":4294967296,
        "poolRewardPBRLotteryOfDay":17179869184}})");

    // Three quarters of the pool of 4294967296, a value that a float holds exactly.
    EXPECT_EQ(LotteryRules::ShownJackpot(), 3221225472.0F);
    // Sales are 2^20 tickets at a price of 2^20, which makes 2^40 and needs 64 bits already before
    // the band's share is taken. Rank 11 lies past the band 4-10 and wins nothing.
    EXPECT_EQ(LotteryRules::DailyPrize(1 << 20, 7), qint64{1} << 37);
    EXPECT_EQ(LotteryRules::DailyPrize(1 << 20, 11), 0);
    // Row 1 takes a quarter of the daily pool: 17179869184 is 2^34, so the prize is 2^32, one more
    // than 32 unsigned bits can hold.
    EXPECT_EQ(LotteryRules::CurrentDailyPrizeOfRow(1), qint64{1} << 32);
}

} // namespace
} // namespace kavo
