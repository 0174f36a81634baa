/*
 * Checks how tree lists, care commands, purchases and sale answers change the state that the tree
 * services share. Messages arrive in two ways: Receive hands one straight to the client, while
 * SendRequest followed by Settle or Run lets box answer. Results are read back through static
 * accessors and the Bus, so the order of messages within a test matters.
 */
#include "core/clock/TimeManager.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeCareServices.h"
#include "trees/services/TreeSaleServices.h"
#include "ui/feedback/ToastData.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trees = GetListTreeServerService;

class TreeServicesTest : public OnlineTest {
protected:
    // Settling here puts a first list in place, which later lists are compared with to find new
    // trees.
    void LogInWithTrees() {
        LogIn();
        Trees::SendRequest();
        Settle();
    }

    // Takes the bare objects, separated by commas, and adds the array brackets itself. No request
    // is sent, so box does not count one.
    void ReceiveTrees(const QByteArray& trees) { Receive(R"({"id":"GET_LIST_TREE","data":[)" + trees + "]}"); }

    static QList<int> Ids(const TreeList& trees) {
        QList<int> ids;
        std::ranges::transform(trees, std::back_inserter(ids), &Tree::id);
        return ids;
    }

    // This is the client's own copy of the balance; box keeps another for the same account.
    static int Pebran() { return NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran); }
    static QString LastToast() { return Bus::DataOr<ToastData>(EventName::ScreenEvent::ShowToastPanel).content; }
};

TEST_F(TreeServicesTest, TheFarmHoldsOnlyGrownTreesOfAnElement) {
    Launch();
    // Tree 2 is left out for its faction 0 and tree 3 for its state 2, and their heroes 7 and 8 go
    // with them.
    ReceiveTrees(R"({"id":1,"state":1,"faction":2,"status":"aCTive","plantHeroIds":[5,6]},
                    {"id":2,"state":1,"faction":0,"plantHeroIds":[7]},
                    {"id":3,"state":2,"faction":1,"plantHeroIds":[8]},
                    {"id":4,"state":1,"faction":5,"plantHeroId":[5]})");
    EXPECT_THAT(Ids(Trees::TreesStageOneResponse()), ElementsAre(1, 4));
    // Ids are joined in tree order and duplicates stay, so hero 5 appears for tree 1 and again for
    // tree 4, whose list comes under the key plantHeroId.
    EXPECT_THAT(Trees::PlantHeroIds(), ElementsAre(5, 6, 5));
    EXPECT_EQ(Trees::GetTree(2), nullptr);
    // The letter case of a status does not matter, and a tree without one is inactive.
    EXPECT_EQ(Trees::GetTree(1)->Status(), TreeStatus::Active);
    EXPECT_EQ(Trees::GetTree(4)->Status(), TreeStatus::Inactive);
}

TEST_F(TreeServicesTest, NewTreesAreThoseThatTheLastGoodListLacked) {
    Launch();
    // A first list has nothing to be compared with, so it reports no new trees.
    ReceiveTrees(R"({"id":1,"faction":1})");
    EXPECT_THAT(Trees::NewTrees(), IsEmpty());
    // The failed reply must leave the known list alone. Otherwise tree 1 could not be told from
    // tree 2 when the next good list arrives.
    Receive(R"({"id":"GET_LIST_TREE","error":"Busy"})");
    EXPECT_THAT(Trees::NewTrees(), IsEmpty());
    ReceiveTrees(R"({"id":1,"faction":1},{"id":2,"faction":1})");
    EXPECT_THAT(Ids(Trees::NewTrees()), ElementsAre(2));
}

TEST_F(TreeServicesTest, TheFertilizingCounterWrapsAt35) {
    Launch();
    // Reaching 35 resets the counter and drops any excess: 34 + 5 gives 0, not 4, while 30 + 4
    // stays at 34.
    for (const auto [before, added, after] : {std::array{33, 2, 0}, {30, 4, 34}, {34, 5, 0}}) {
        Tree tree{.fertilizingCount = before};
        tree.FertilizingCount(added);
        // Reading through Tree::Selected also proves that the call published the tree it changed.
        EXPECT_EQ(Tree::Selected()->fertilizingCount, after) << before << " + " << added;
    }
}

TEST_F(TreeServicesTest, EachCommandIsChargedForItsOwnRequestAndOnlyWhenGranted) {
    LogInWithTrees();
    const int before = Pebran();
    const qsizetype listsBefore = box.Received("GET_LIST_TREE").size();
    box.RefuseNext("RESTORE_DYING_TREE", "Not today");
    RestoreDyingTreeServerService::SendRequest({104});
    Settle();
    EXPECT_EQ(Pebran(), before);
    EXPECT_FALSE(Tree::Selected());
    // A refusal costs nothing and selects no tree, but still makes the client fetch the list once
    // more.
    EXPECT_EQ(box.Received("GET_LIST_TREE").size(), listsBefore + 1);

    // All three commands go out before any is settled, so a reply must be paired with its own
    // request. The refusal falls on the first watering, whose tree 101 and quantity 3 must not be
    // used to charge for tree 105.
    box.RefuseNext("WATERING_TREE", "Not today");
    WateringTreeServerService::SendRequest({101, MoneyType::Pebran, 3});
    WateringTreeServerService::SendRequest({105, MoneyType::Pebran, 1});
    FertilizingTreeServerService::SendRequest({101, MoneyType::Pebran, 2});
    Settle();
    EXPECT_EQ(Pebran(), before - 600);
    EXPECT_EQ(Pebran(), box.Player("alice").pebran);
    EXPECT_EQ(Tree::Selected()->GoldFruits(), 2);
    EXPECT_EQ(Tree::Selected()->ExtraGoldFruits(), 1);
}

TEST_F(TreeServicesTest, AnActivatedTreeWithersAtMidnightOnlyUntilTheNextList) {
    Launch();
    box.AnswerNext("GET_LIST_TREE", "");
    const QByteArray tree = R"({"id":1,"faction":1,"healthPoint":7})";
    // Starting three seconds before midnight and running for five crosses it once per call. The
    // tree is looked up afterwards because a list may have replaced it.
    const auto healthAfterMidnight = [this] {
        TimeManager::Instance()->SetSeconds(-3);
        Run(5);
        return Trees::GetTree(1)->healthPoint;
    };
    ReceiveTrees(tree);
    Trees::GetTree(1)->Activate({5});
    EXPECT_EQ(healthAfterMidnight(), 6);
    // The new list replaces the activated tree, so its health stays at 7 instead of falling to 6.
    ReceiveTrees(tree);
    EXPECT_EQ(healthAfterMidnight(), 7);
}

TEST_F(TreeServicesTest, APurchaseIsAnnouncedOnceItsTreesAreListed) {
    LogInWithTrees();
    // Recording starts after the login, so only events caused by the purchase and what follows it
    // are heard.
    Record({"HaveNewTree"});
    Command("trees 2");
    EXPECT_THAT(Ids(Trees::NewTrees()), ElementsAre(106, 107));
    // Trees 106 and 107 are already known by this second list, so it must not announce them again.
    Trees::SendRequest();
    Command("trees cancel");
    EXPECT_THAT(heard, ElementsAre("HaveNewTree"));
    EXPECT_EQ(LastToast(), "The purchase was cancelled");
}

TEST_F(TreeServicesTest, SaleCountdownsFollowTheServersTimeAsItAdvances) {
    Launch();
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"server_time":"01-Jun-2022 12:00:00"}})");
    Run(10);
    using Sale = CheckWhiteListBuyTreeResponse;
    // Ten seconds have run since the server's noon, which takes 10 from the two full days.
    EXPECT_EQ(Sale::GetCountdown("2022-06-03T12:00:00.000Z"), 2 * 86400 - 10);
    // 19:00 at +07:00 is noon UTC. A moment already past gives a negative count, not zero.
    EXPECT_EQ(Sale::GetCountdown("2022-06-01T19:00:00+07:00"), -10);
    // Without a zone the text is read on the server's clock: 60 - 10 = 50.
    EXPECT_EQ(Sale::GetCountdown("2022-06-01 12:01:00"), 50);
    EXPECT_EQ(Sale::GetCountdown("soon"), std::nullopt);
}

TEST_F(TreeServicesTest, AnUnreadableCountOfTreesIsAskedForAFewTimesAndThenThePlayerIsTold) {
    LogIn();
    const QString path = "/tree/get-remaining-tree";
    const auto timesAsked = [&] {
        return std::ranges::count(box.Requests(), path, [](const auto& request) { return request.url.path(); });
    };
    // Five of these bad answers are used up by the first request and its retries; the sixth is
    // left for the second request.
    for (int i = 0; i < 6; ++i) {
        box.AnswerNext(path, "<html>");
    }
    CheckRemainingTreesService::SendRequest();
    Run(0.5);
    EXPECT_EQ(timesAsked(), 2);
    Run(30);
    EXPECT_EQ(timesAsked(), 5);
    EXPECT_TRUE(LastToast().contains("could not be counted"));

    // A new request gets its own retries: it meets the last bad answer, asks again within half a
    // second and receives the real count.
    CheckRemainingTreesService::SendRequest();
    Run(0.5);
    EXPECT_EQ(Bus::Data<int>("RemainingTree"), box.State().sale.remaining);
}

TEST_F(TreeServicesTest, AnAnswerOnTheSaleForAnEarlierPlayerIsNotTakenAsTheNextOnes) {
    LogIn("alice");
    int heard = 0;
    Bus::Subscribe(EventName::Server::CheckWhiteListBuyTree, nullptr, [&] { ++heard; });
    // Nothing is settled yet, so this answer is still on its way when the next player logs in.
    CheckWhiteListBuyTreeService::SendRequest(true, NetworkService::PlayerInfo().address);
    // Another player is in before the answer for the first one is back.
    Receive(R"({"id":"LOGIN_BY_PASSWORD","data":{"id":"0xb0b","username":"bob"}})");
    Settle();
    EXPECT_FALSE(CheckWhiteListBuyTreeService::Response().has_value());
    EXPECT_EQ(heard, 0);

    // Dropping the earlier answer must not block the new player's own request.
    CheckWhiteListBuyTreeService::SendRequest(false, NetworkService::PlayerInfo().address);
    Settle();
    EXPECT_TRUE(CheckWhiteListBuyTreeService::Response().has_value());
}

} // namespace
} // namespace kavo
