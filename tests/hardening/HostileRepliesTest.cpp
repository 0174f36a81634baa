#include "core/events/EventName.h"
#include "heroes/record/HeroResponse.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using HostileRepliesTest = OnlineTest;

TEST_F(HostileRepliesTest, AHeroListedTwiceInTheTeamSettlesOnOneSlot) {
    LogIn();
    const QByteArray hero = R"({"state":1,"star":2,"level":5,"bodyParts":[{"faction":3,"skinId":1},{},{},{},{},{}]})";
    QByteArray twice = R"({"id":"GET_LIST_HERO","data":[)" + hero + "," + hero + "]}";
    twice.replace(R"("state":1,)", R"("state":1,"selectedIndex":1,)");
    twice.replace(twice.lastIndexOf(R"("selectedIndex":1)"), 17, R"("selectedIndex":2)");
    Receive(twice);
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    ASSERT_FALSE(team.isEmpty());
    EXPECT_EQ(team.count(team.first()), 1);
}

} // namespace
} // namespace kavo
