#include "battle/BattleMode.h"
#include "engine/text/Format.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "wallet/bridge/WithdrawCheckService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"
#include "wallet/piggybank/RewardSourceViewers.h"
#include "wallet/transactions/GetTransactionHistoryServerService.h"

namespace kavo {
namespace {

using BankServicesTest = OnlineTest;
using PiggyBank = GetRewardHistoryAllServerService;

// Flattens each day to "date amount allowedClaimDate" in the service's own order, so one
// comparison covers content and sorting together.
QStringList LockedDays() {
    QStringList days;
    for (const RewardHistoryByDateResponse& day : PiggyBank::RewardHistoryByDateResponses()) {
        days.append(Format("{0} {1} {2}", day.date, day.amount, day.allowedClaimDate));
    }
    return days;
}

TEST_F(BankServicesTest, OnlyAGoodNoticeThatNamesABalanceMovesIt) {
    LogIn();
    Inventory& inventory = NetworkService::PlayerInfo().inventory;
    // The second value is the balance expected afterwards. 7 is the starting balance, so it means
    // that the notice changed nothing; 9000000000 does not fit an int and is held at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {R"("data":{"pbrToken":1200})", 1200},
        {R"("data":{"pbrToken":9000000000})", INT_MAX},
        {R"("data":{"pbrToken":1200},"error":"no")", 7},
        {R"("data":{"pbrToken":"many"})", 7},
        {R"("data":{})", 7},
        {R"("data":null)", 7},
    };
    for (const QByteArray id : {"DEPOSIT_TOKEN", "WITH_DRAW_TOKEN", "WITH_DRAW_TOKEN_CANCEL", "WITH_DRAW_TOKEN_SUCCESS",
                                "TOKEN_HAS_CHANGED"}) {
        for (const auto& [rest, balance] : cases) {
            // Reset for every case, or a balance moved by the previous notice would hide one that
            // was wrongly left alone.
            inventory.SetMoney(MoneyType::Pebran, 7);
            // The pieces join into one object, for example
            // {"id":"DEPOSIT_TOKEN","data":{"pbrToken":1200}}.
            Receive(R"({"id":")" + id + R"(",)" + rest + "}");
            EXPECT_EQ(inventory.GetMoney(MoneyType::Pebran), balance) << id.data() << rest;
        }
    }
}

TEST_F(BankServicesTest, AFinishedWithdrawalAsksWhetherAnotherIsAllowed) {
    LogIn();
    Record({"CheckCanWithdraw"});
    // A success notice that carries an error is no finished withdrawal, so no check may follow.
    Receive(R"({"id":"WITH_DRAW_TOKEN_SUCCESS","error":"no"})");
    Settle();
    EXPECT_THAT(heard, testing::IsEmpty());

    box.Player("alice").canWithdraw = false;
    // A withdrawal that goes through leads to the check, and the server's refusal for this player
    // becomes the service's state.
    Command("withdraw 10");
    EXPECT_TRUE(WithdrawCheckService::IsRefused());

    // An answer that cannot be read leaves the earlier refusal standing.
    WithdrawCheckService::OnResponse("<html>");
    EXPECT_TRUE(WithdrawCheckService::IsRefused());
    WithdrawCheckService::OnResponse("");
    EXPECT_FALSE(WithdrawCheckService::IsRefused());
    EXPECT_TRUE(WithdrawCheckService::IsDataError());
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(BankServicesTest, ThePiggyBankKeepsTheUnclaimedDaysOldestFirstAndAddsToToday) {
    Launch();
    // No history has arrived yet, so there is no list to add to and the amount must not create a
    // day.
    PiggyBank::AddAmountRewardToday(10);
    EXPECT_THAT(LockedDays(), testing::IsEmpty());

    // The dates are day first, so sorting them as text would put 01-01-2024 ahead of 02-12-2023.
    // The claimed day counts toward the claimed total but is not listed as locked.
    Receive(R"({"id":"GET_REWARD_HISTORY_ALL","data":[{"date":"01-12-2023","amount":100,"isClaimed":true},
        {"date":"01-01-2024","amount":40,"allowedClaimDate":"a"},{"date":"02-12-2023","amount":60,"allowedClaimDate":"b"}]})");
    PiggyBank::AddAmountRewardToday(10);
    PiggyBank::AddAmountRewardToday(5);
    // The two additions share one entry for today, 10 + 5 = 15, which may be claimed five days
    // later.
    EXPECT_EQ(LockedDays(), QStringList({"02-12-2023 60 b", "01-01-2024 40 a", "14-03-2024 15 19-03-2024"}));

    Receive(R"({"id":"GET_REWARD_HISTORY_ALL","error":"no"})");
    EXPECT_THAT(LockedDays(), testing::IsEmpty());
    EXPECT_EQ(PiggyBank::TotalClaimed(), 100);
    // The failed reload empties the list but keeps the totals: 40 + 60 + 15 = 115 are blocked.
    EXPECT_EQ(PiggyBank::TotalBlocked(), 115);
}

TEST_F(BankServicesTest, OnlyABattleOutsidePvpLocksItsRewardToday) {
    LogIn();
    // The login may already have brought days with it, so later checks compare against this
    // snapshot.
    const QStringList before = LockedDays();
    // The player's two rewards add up to 7 + 3 = 10; the rival's 50 must not be counted.
    const QString endGame =
        QString(R"({"id":"END_GAME","data":{"player":[{"playerId":"rival","rewardPBRTokenOnDamage":50},
        {"playerId":"%1","rewardPBRTokenOnDamage":7,"rewardPBRTokenOnLastHit":3}]}})")
            .arg(NetworkService::PlayerInfo().address);
    // The message does not name the mode, so it has to be announced on the bus before the battle
    // ends.
    Bus::Emit(EventName::Client::Battle::BattleMode, BattleMode::PvP);
    Receive(endGame.toUtf8());
    EXPECT_EQ(LockedDays(), before);

    Bus::Emit(EventName::Client::Battle::BattleMode, BattleMode::PvE);
    Receive(endGame.toUtf8());
    EXPECT_EQ(LockedDays(), before + QStringList{"14-03-2024 10 19-03-2024"});
    Receive(R"({"id":"END_GAME","error":"no"})");
    EXPECT_EQ(LockedDays(), before + QStringList{"14-03-2024 10 19-03-2024"});
}

TEST_F(BankServicesTest, OnlySkippingAllBattlesWithoutErrorReloadsThePiggyBank) {
    LogIn();
    Receive(R"({"id":"SKIP_ALL_GAME","error":"Not enough energy"})");
    EXPECT_FALSE(IsWaitPanelUp());
    Receive(R"({"id":"SKIP_ALL_GAME","data":[]})");
    // The wait panel serves as the sign that a reload was requested; it goes down once the answer
    // has been handled.
    EXPECT_TRUE(IsWaitPanelUp());
    Settle();
    EXPECT_FALSE(IsWaitPanelUp());
}

TEST_F(BankServicesTest, ADaysRewardsAreKeptUntilAnotherPlayerLogsIn) {
    Launch();
    Load(R"(Item {
        Column {
            id: days
            ScrollList { RewardSourceAllViewer { rewardHistoryAllViewer: viewer; cellViewTemplate: LockRewardSourceCell {} } }
        }
        RewardHistoryAllViewer { id: viewer; contentParent: days; rowTemplate: LockRewardDayRow {} }
    })");
    LogIn("alice");
    // Asks for the details of one day; the answer is then cached under that date.
    ViewRewardDateDetailClientService::Instance().EmitData({"08-03-2024", 0});
    Settle();
    const auto& sources = Find<RewardSourceAllViewer>();
    EXPECT_EQ(sources.Cache().value("08-03-2024").size(), 3);

    LogIn("bob");
    // The cache is keyed by date alone, so keeping it would show alice's rewards to bob.
    EXPECT_THAT(sources.Cache(), testing::IsEmpty());
}

TEST_F(BankServicesTest, TransactionsAreKeptNewestFirstWithOddTimesLast) {
    // "19-Dec-2026 9:5:3" lacks the leading zeros and counts as an odd time, so it goes last
    // although it is later than a and b. Those two share a time and keep their order of arrival.
    Launch();
    Receive(R"({"id":"GET_TRANSACTION_HISTORY","data":[{"id":"odd","createdTime":"19-Dec-2026 9:5:3"},
        {"id":"a","createdTime":"17-Dec-2026 09:05:03"},{"id":"new","createdTime":"01-Jan-2027 01:00:00"},
        {"id":"b","createdTime":"17-Dec-2026 09:05:03"}]})");
    QStringList ids;
    for (const TransactionHistoryResponse& row : GetTransactionHistoryServerService::Response().data) {
        ids.append(row.id);
    }
    EXPECT_EQ(ids, QStringList({"new", "a", "b", "odd"}));
}

} // namespace
} // namespace kavo
