/*
 * Feeds the client hand-written replies that contradict themselves or arrive at a bad moment, then
 * checks the state that results: the team on the bus in one test, the player's balance in the
 * other.
 */
#include "core/events/EventName.h"
#include "heroes/record/HeroResponse.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

using HostileRepliesTest = OnlineTest;

TEST_F(HostileRepliesTest, AHeroListedTwiceInTheTeamSettlesOnOneSlot) {
    LogIn();
    const QByteArray hero = R"({"state":1,"star":2,"level":5,"bodyParts":[{"faction":3,"skinId":1},{},{},{},{},{}]})";
    QByteArray twice = R"({"id":"GET_LIST_HERO","data":[)" + hero + "," + hero + "]}";
    twice.replace(R"("state":1,)", R"("state":1,"selectedIndex":1,)");
    // The replace above marked both copies with slot 1. This rewrites the last mark, 17 characters
    // long, so the same hero claims slots 1 and 2.
    twice.replace(twice.lastIndexOf(R"("selectedIndex":1)"), 17, R"("selectedIndex":2)");
    Receive(twice);
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    ASSERT_FALSE(team.isEmpty());
    EXPECT_EQ(team.count(team.first()), 1);
}

using HostileRepliesTour = TourTest;

TEST_F(HostileRepliesTour, ChestRewardsOfAPlayerWhoWasReplacedAreNotPaidWhenTheirPanelCloses) {
    SignIn();
    Receive(R"({"id":"OPEN_PVP_BOX_REWARD_EARNKEY","data":[{"amount":5,"type":0},{"amount":6,"type":0}]})");
    UIRequest{UIAction::Open, UIId::PvpOpenMultiKeyRewardPopup}.SendRequest();
    player.Wait(0.5);
    Receive(R"({"id":"LOGIN_TESTING","data":{"id":"someone else","pbrToken":1}})");
    UIRequest{UIAction::Close, UIId::All}.SendRequest();
    player.Wait(0.5);
    // The second login brought a balance of 1. Any of the earlier 5 and 6 paid out on closing
    // would raise it.
    EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran), 1);
}

} // namespace
} // namespace kavo
