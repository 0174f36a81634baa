#include "battle/records/StartGameResponse.h"
#include "support/TourTest.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

/// A battle's end as the managers that outlive every screen take it.
class BattleResultTest : public OnlineTest {
protected:
    void SetUp() override {
        LogIn();
        self = LoggedInId();
        Bus::Emit(EventName::Client::Battle::BattleMode, BattleMode::PvE);
        Bus::Subscribe(EventName::UI::RequestScreen, nullptr, [this] {
            const auto request = Bus::DataOr<UIRequest>(EventName::UI::RequestScreen);
            if (request.action != UIAction::Close) {
                requested.append(request.id);
            }
        });
        Bus::Subscribe(EventName::WidgetEvent::PLAY_SOUND_ACTION, nullptr,
                       [this] { sounds.append(Bus::DataOr<QString>(EventName::WidgetEvent::PLAY_SOUND_ACTION)); });
    }

    void Start(bool hasTeam = true) {
        Receive(QString(R"({"id":"START_GAME","data":{"boss":{"faction":2,"healthInit":500},"players":[
            {"id":"%1","selectedHeros":%2},{"id":"BOT_1","selectedHeros":[{"id":111111111111}]}]}})")
                    .arg(self, hasTeam ? R"([{"id":211121112111}])" : "[]")
                    .toUtf8());
    }

    /// The player beat the boss, alone or beside the bot's row.
    void End(bool hasBothRows = true) {
        const QString own = QString(R"({"playerId":"%1","totalAtkDamage":400})").arg(self);
        const QString bot = R"(,{"playerId":"BOT_1","totalAtkDamage":100})";
        Receive(QString(R"({"id":"END_GAME","data":{"player":[%1%2]}})").arg(own, hasBothRows ? bot : "").toUtf8());
        Run(4);
    }

    QString self;
    /// What was opened or switched to.
    QList<UIId> requested;
    QStringList sounds;
};

TEST_F(BattleResultTest, OnlyAWholeResultOfATeamThatWasKnownIsShownAndHeard) {
    Start();
    End();
    EXPECT_EQ(sounds, QStringList{"victory"});
    EXPECT_THAT(requested, testing::Contains(UIId::PvPResultStatus));

    for (const bool hasTeam : {true, false}) {
        requested.clear();
        sounds.clear();
        Start(hasTeam);
        End(!hasTeam);
        EXPECT_THAT(sounds, testing::IsEmpty()) << hasTeam;
        EXPECT_THAT(requested, testing::Not(testing::Contains(UIId::PvPResultStatus))) << hasTeam;
        EXPECT_THAT(requested, testing::Contains(UIId::MainHallWindow)) << "back where the player can go on";
    }
}

using BossRewardsTour = TourTest;

TEST_F(BossRewardsTour, TheTableOfWhatAWinPaysOpensOverTheBattlePageAndFillsFromTheConfiguration) {
    SignIn();
    player.Tap("Arena");
    player.Tap("Battle");
    player.Wait(0.5);
    ASSERT_TRUE(player.CanTap("fight boss"));
    player.Tap("pve rewards");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("fight boss")) << "the table lies under the page that opened it";
    const QStringList table = player.Reads("reward table").split(' ');
    ASSERT_EQ(table.size(), 12) << qPrintable(table.join(' '));
    EXPECT_EQ(table[0], "1");
    EXPECT_NE(table[1], "-");
    player.PressBack();
    player.Wait(0.5);
    EXPECT_TRUE(player.CanTap("fight boss"));
}

} // namespace
} // namespace kavo
