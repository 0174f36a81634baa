/*
 * Exercises the chest and PvP key services against the player's balances. Some tests send a
 * request and let the server's answer settle, then compare the client with the server's own
 * record; others hand in a frame to control the rows exactly. The services keep their last reply
 * in shared state, which the tests read after each frame, so a check belongs right behind the
 * reply it is about. Kinds of reward may come as names or numbers, and an unknown one must not
 * spoil the other rows.
 */
#include "inventory/services/CalculateMysteryChestRateServerService.h"
#include "inventory/services/GetLogMysteryChestServerService.h"
#include "inventory/services/OpenMysteryChestServerService.h"
#include "inventory/services/PvpKeyServices.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using enum RewardMysteryType;

class ChestServicesTest : public OnlineTest {
protected:
    // Returns a reference to the player's live inventory, so setting an amount here changes what
    // the services charge and credit.
    static Inventory& Balances() { return NetworkService::PlayerInfo().inventory; }
};

TEST_F(ChestServicesTest, ChestsAreChargedPerRowAndTheirTokensCredited) {
    LogIn();
    OpenMysteryChestServerService::SendRequest({10, {}});
    Settle();
    EXPECT_EQ(OpenMysteryChestServerService::GetNumberReward(), 10);
    EXPECT_EQ(Balances().GetMoney(MoneyType::Pebran), box.Player("alice").pebran);

    // A round price makes the charge readable: each row of a reply stands for one chest, which
    // costs 100.
    LoadGameConfigServerService::Response().data.mysteryChest.price.pebran = 100;
    Balances().SetMoney(MoneyType::Pebran, 1000);
    Balances().SetMoney(MoneyType::VeKo, 0);
    // Five rows cost 500, and the two Pebran rows, one named and one numbered 0, credit 300 + 200,
    // so the balance ends at 1000 as it began. The closing brace is left off so that the same rows
    // can be sent once with an error and once without.
    const QByteArray chests = R"({"id":"OPEN_MYSTERY_CHEST","data":[{"type":"PEBRAN","number":300},
        {"type":0,"number":200},{"type":"VEKO","number":5},{},{"type":"EXP_CARD_FRAGMENT","number":1}])";
    Receive(chests + R"(,"error":"no"})");
    // Rows that come along with an error are not taken as rewards.
    EXPECT_THAT(OpenMysteryChestServerService::Soft(), testing::IsEmpty());
    Receive(chests + "}");
    EXPECT_EQ(Balances().GetMoney(MoneyType::Pebran), 1000);
    EXPECT_EQ(Balances().GetMoney(MoneyType::VeKo), 5);
    // Rows of one kind are merged: 300 and 200 Pebran become a single entry of 500.
    EXPECT_EQ(OpenMysteryChestServerService::Soft(),
              QList<OpenMysteryChestResponse>({{500, PEBRAN}, {5, VEKO}, {1, MISS}}));
}

TEST_F(ChestServicesTest, AKindTheClientDoesNotKnowIsThatRowAloneAndTheRestOfTheReplyStands) {
    LogIn();
    LoadGameConfigServerService::Response().data.mysteryChest.price.pebran = 100;
    Balances().SetMoney(MoneyType::Pebran, 1000);
    Balances().SetMoney(MoneyType::VeKo, 0);
    Receive(R"({"id":"OPEN_MYSTERY_CHEST","data":[{"type":"GOLDEN_EGG","number":7},{"type":"VEKO","number":5}]})");
    ASSERT_FALSE(OpenMysteryChestServerService::Response().IsError());
    // The unknown kind becomes one miss, without its number 7, and it still counts as a chest:
    // 1000 - 2 * 100 leaves 800.
    EXPECT_EQ(OpenMysteryChestServerService::Data(), QList<OpenMysteryChestResponse>({{1, MISS}, {5, VEKO}}));
    EXPECT_EQ(Balances().GetMoney(MoneyType::VeKo), 5);
    EXPECT_EQ(Balances().GetMoney(MoneyType::Pebran), 800) << "two chests were paid for";

    struct Case {
        QByteArray frame;
        // A function and not a value, because the service's response has to be looked at after the
        // frame was received.
        std::function<bool()> isRead;
    };
    const Case cases[] = {
        {R"({"id":"CALCULATE_MYSTERY_CHEST_RATE","data":[{"type":"GOLDEN_EGG","quantity":1},{"type":"VEKO","quantity":2}]})",
         [] { return CalculateMysteryChestRateServerService::Response().data.size() == 2; }},
        {R"({"id":"GET_LOG_MYSTERY_CHEST","data":[{"time":1,"numberChest":1,"rewards":[{"type":"GOLDEN_EGG","number":1}]},
            {"time":2,"numberChest":1,"rewards":[{"type":"VEKO","number":4}]}]})",
         [] { return GetLogMysteryChestServerService::Response().data.size() == 2; }},
    };
    for (const Case& each : cases) {
        Receive(each.frame);
        EXPECT_TRUE(each.isRead()) << each.frame.left(40).toStdString();
    }
}

TEST_F(ChestServicesTest, TheRateTableDropsOnlyItsFirstMissHoweverOftenItIsSorted) {
    Launch();
    Receive(R"({"id":"CALCULATE_MYSTERY_CHEST_RATE","data":[{"type":"MISS","quantity":1},{"type":"VEKO","quantity":2},
        {"type":"PEBRAN","quantity":3},{"type":"EXP_CARD_FRAGMENT","quantity":4},{"type":"PEBRAN","quantity":5},
        {"type":"LAND_FRAGMENT","quantity":6}]})");
    // The first result is dropped on purpose. Sorting works on the stored rows, and the second
    // call would lose another row if the removal were repeated.
    CalculateMysteryChestRateServerService::SortDataList();
    QList<int> quantities;
    for (const MysteryChestRateResponse& row : CalculateMysteryChestRateServerService::SortDataList()) {
        quantities.append(row.quantity);
    }
    // The quantity 4 stands last, so the kind of reward matters as well as the quantity; the two
    // Pebran rows come with the larger one first.
    EXPECT_EQ(quantities, QList<int>({6, 5, 3, 2, 4}));
}

TEST_F(ChestServicesTest, TheHistoryCountsTheChestsWithoutARewardAsMisses) {
    Launch();
    // The second entry opened three chests for one reward, which leaves 3 - 1 = 2 misses. The
    // first has more rewards than chests and must get no negative count. The later time comes
    // first in the result.
    Receive(R"({"id":"GET_LOG_MYSTERY_CHEST","data":[{"time":1,"numberChest":0,"rewards":[{"type":9,"number":1}]},
        {"time":2,"numberChest":3,"rewards":[{"type":"VEKO","number":4}]}]})");
    EXPECT_EQ(GetLogMysteryChestServerService::Sort(),
              QList<LogMysteryResponse>({{2, {VEKO, 4}}, {2, {MISS, 2}}, {1, {LAND_FRAGMENT, 1}}}));
}

TEST_F(ChestServicesTest, KeysAreSpentOnlyByAConversionThatIsGranted) {
    LogIn();
    const int keys = LoginServerService::Response().data.numberPVPKey;
    ASSERT_GT(keys, 0);
    box.RefuseNext("CONVERT_PVP_KEY_TO_REWARD", "no");
    // The first round is refused and must leave the keys alone; the second is granted and uses
    // them all. The balance has to match the server's after both.
    for (const int keysLeft : {keys, 0}) {
        ConvertPvpKeyToRewardServerService::SendRequest();
        Settle();
        EXPECT_EQ(LoginServerService::Response().data.numberPVPKey, keysLeft);
        EXPECT_EQ(Balances().GetMoney(MoneyType::Pebran), box.Player("alice").pebran);
    }
}

TEST_F(ChestServicesTest, AChestOpenedBeforeAnotherPlayerLogsInIsAnotherReplyOnceForgotten) {
    LogIn();
    OpenPvpBoxRewardEarnKeyServerService::SendRequest(1);
    Settle();
    ASSERT_FALSE(OpenPvpBoxRewardEarnKeyServerService::Response().data.isEmpty());
    // The number identifies the reply, so that a panel can tell whether it has dealt with it.
    // Clearing the data for the next player must change the number too, since an unchanged one
    // would look like the same reply.
    const int opened = OpenPvpBoxRewardEarnKeyServerService::ReplyNumber();
    LogIn("bob");
    EXPECT_TRUE(OpenPvpBoxRewardEarnKeyServerService::Response().data.isEmpty());
    EXPECT_NE(OpenPvpBoxRewardEarnKeyServerService::ReplyNumber(), opened) << "no panel may pay its rows again";
}

} // namespace
} // namespace kavo
