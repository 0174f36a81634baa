#include "heroes/roster/GetHeroListServerService.h"
#include "support/OnlineTest.h"

#include <QJsonArray>

namespace kavo {
namespace {

class TeamSenderTest : public OnlineTest {
protected:
    void SetUp() override {
        LogIn();
        Load("Item { BattleHeroesSelectMessageSender {} }");
    }

    void Publish(const HeroIds& team) {
        Bus::Emit("BattleHeroes", team);
        Settle();
    }

    qsizetype Sent() const { return box.Received("SELECT_TEAM_HERO").size(); }
};

TEST_F(TeamSenderTest, ATeamThatLooksSavedIsSaved) {
    const HeroIds team = *Roster().ServerTeam();
    ASSERT_EQ(team.size(), 3);
    Publish(team);
    EXPECT_EQ(Sent(), 0) << "the server holds that team already";

    // A first clearing is sent, and so is a team without gaps that only differs in its empty slots from the last.
    Publish({0, 0, 0});
    EXPECT_EQ(Sent(), 1);
    Publish({});
    EXPECT_EQ(Sent(), 1);

    box.RefuseNext("SELECT_TEAM_HERO", "Too many heroes");
    Publish({team[0], team[1], 0});
    EXPECT_EQ(Sent(), 2);
    Publish({team[0], team[1], 0});
    EXPECT_EQ(Sent(), 3) << "after a refusal the same team is sent again";
    Publish({team[0], team[1]});
    EXPECT_EQ(Sent(), 3);
    EXPECT_EQ(box.Player("alice").pvpTeam, (QList<qint64>{team[0], team[1]}));

    // Supports without a main hero are no team: the selector answers with an empty one.
    Publish({0, team[1], team[2]});
    ASSERT_EQ(Sent(), 4);
    EXPECT_TRUE(box.Received("SELECT_TEAM_HERO").last().data["heroIds"].toArray().isEmpty());
}

} // namespace
} // namespace kavo
