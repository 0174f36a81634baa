/*
 * Plays a battle's start and end into the client as server messages and watches what the player
 * would then see and hear: screens requested, sounds played, and pictures chosen by the result
 * widgets. Two bus subscriptions made during setup collect screens and sounds into lists, which
 * tests clear when they need to separate one battle from the next. A start has to precede its end,
 * because the verdict uses the boss's health and the teams from it. The last test instead walks
 * through the real pages to the reward table.
 */
#include "battle/records/StartGameResponse.h"
#include "net/routing/NetworkApiManager.h"
#include "support/TourTest.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

/// A battle's end as the managers that outlive every screen take it.
class BattleResultTest : public OnlineTest {
protected:
    // The login comes first because the messages built later need the id it yields. Close requests
    // are left out of the list, so a screen in it was asked to appear.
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

    // Without a team the player's row is still sent, with an empty hero list; the bot keeps its
    // hero, so the player's team is the one thing missing.
    void Start(bool hasTeam = true) {
        Receive(QString(R"({"id":"START_GAME","data":{"boss":{"faction":2,"healthInit":500},"players":[
            {"id":"%1","selectedHeros":%2},{"id":"BOT_1","selectedHeros":[{"id":111111111111}]}]}})")
                    .arg(self, hasTeam ? R"([{"id":211121112111}])" : "[]")
                    .toUtf8());
    }

    /// The player beat the boss, alone or beside the bot's row.
    void End(bool hasBothRows = true) {
        // The boss has 500 health, so 400 + 100 fells it exactly. Without the bot's row the result
        // is incomplete and the damage listed is 400.
        const QString own = QString(R"({"playerId":"%1","totalAtkDamage":400})").arg(self);
        const QString bot = R"(,{"playerId":"BOT_1","totalAtkDamage":100})";
        Receive(QString(R"({"id":"END_GAME","data":{"player":[%1%2]}})").arg(own, hasBothRows ? bot : "").toUtf8());
        // Sounds and screens may follow the message with a delay, so time is run on before a test
        // looks at the lists.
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

    // Each pass leaves out one half: first a known team with a single row, then both rows for a
    // player whose team was empty. Either gap has to suppress the result screen and lead to the
    // hall.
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

TEST_F(BattleResultTest, AResultWithoutThePlayersRowIsNoNewsOfTheBattleThatRuns) {
    Start();
    // Cleared after the start, so that screens opened by the start itself are not blamed on the
    // foreign result.
    requested.clear();
    Receive(R"({"id":"END_GAME","data":{"player":[{"playerId":"BOT_1","totalAtkDamage":100},
        {"playerId":"someone else","totalAtkDamage":400,"rewardPBRToken":50}]}})");
    Run(4);
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_THAT(requested, testing::IsEmpty()) << "the battle goes on where it is";
    // The reply carries no error field, yet it has to be marked as an error because neither row is
    // the player's.
    EXPECT_TRUE(NetworkApiManager::IsErrorReply("END_GAME"));
}

TEST_F(BattleResultTest, TheEmblemTheTitleTheFlagAndTheSoundAllTellTheResult) {
    // One scene holds all three result widgets, so a single end message has to reach each of them,
    // and a disagreement between their pictures shows up in the same case.
    Load(R"(Item {
        Picture { id: emblem; objectName: "emblem" }
        Picture { id: title; objectName: "title" }
        Picture { id: flag; objectName: "flag" }
        Button { id: anywhere }
        BattleResultStatus {
            button: anywhere; statusImage: emblem; winSprite: "battle/victory"; loseSprite: "battle/defeat"
            resultRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpBattleResultPopup }
            rewardRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpBattleRewardPopup }
        }
        PvpTitleResultText { title: title; winSprite: "battle/victory"; loseSprite: "battle/defeat" }
        BattleResultFlag { flagImage: flag; victory: "battle/victory"; lose: "battle/defeat" }
    })");
    // The pictures know two outcomes and the sound three, hence separate fields: a draw shows the
    // victory pictures but plays "draw".
    struct Case {
        const char* what;
        BattleMode mode;
        int ownDamage;
        int otherDamage;
        int ownScore;
        int otherScore;
        bool otherLeft;
        bool isWon;
        QString sound;
    };
    // Against the bot the damage is summed against 500 health: 300 + 100 falls short, 250 + 250 is
    // enough. In the PvP cases the player's row is sent first, so even scores go to the opponent
    // in the second row.
    const Case cases[] = {
        {"the boss lived though the player hit harder", BattleMode::PvE, 300, 100, 9, 1, false, false, "defeat"},
        {"the boss died by the player's harder hits", BattleMode::PvE, 400, 100, 9, 1, false, true, "victory"},
        {"the boss died by even hits", BattleMode::PvE, 250, 250, 5, 5, false, true, "draw"},
        {"the boss died by the bot's harder hits", BattleMode::PvE, 100, 400, 1, 9, false, false, "defeat"},
        {"the opponent left a battle the player was losing", BattleMode::PvP, 100, 400, 1, 9, true, true, "victory"},
        {"the player scored more", BattleMode::PvP, 400, 100, 9, 1, false, true, "victory"},
        {"the player scored more but the damage was even", BattleMode::PvP, 250, 250, 9, 1, false, false, "defeat"},
        {"even scores", BattleMode::PvP, 300, 200, 5, 5, false, false, "defeat"},
    };
    for (const Case& each : cases) {
        sounds.clear();
        const QString other = each.mode == BattleMode::PvE ? "BOT_1" : "0xrival";
        Receive(QString(R"({"id":"START_GAME","data":{"boss":{"faction":2,"healthInit":500},"players":[
            {"id":"%1","selectedHeros":[{"id":211121112111}]},{"id":"%2","selectedHeros":[{"id":111111111111}]}]}})")
                    .arg(self, other)
                    .toUtf8());
        // Emitted after the start and before the end, so the case's mode is the last one set when
        // the verdict is made.
        Bus::Emit(EventName::Client::Battle::BattleMode, each.mode);
        const auto row = [](const QString& id, int damage, int score) {
            return QString(R"({"playerId":"%1","totalAtkDamage":%2,"totalAtkDamageScore":%3})")
                .arg(id)
                .arg(damage)
                .arg(score);
        };
        // The four values go into one arg call, which does not search inserted text for
        // placeholders, so the row texts are left as they are.
        Receive(QString(R"({"id":"END_GAME","data":{"skipPlayerId":"%1","skipGameMode":"%2","player":[%3,%4]}})")
                    .arg(each.otherLeft ? other : "", each.otherLeft ? "PLAYER_DISCONNECT" : "",
                         row(self, each.ownDamage, each.ownScore), row(other, each.otherDamage, each.otherScore))
                    .toUtf8());
        Run(4);
        for (const char* shown : {"emblem", "title", "flag"}) {
            EXPECT_EQ(Find<Picture>(shown).SpriteName(), each.isWon ? "battle/victory" : "battle/defeat")
                << each.what << ": " << shown;
        }
        EXPECT_EQ(sounds, QStringList{each.sound}) << each.what;
    }
}

using BossRewardsTour = TourTest;

TEST_F(BossRewardsTour, TheTableOfWhatAWinPaysOpensOverTheBattlePageAndFillsFromTheConfiguration) {
    SignIn();
    player.Tap("Arena");
    player.Tap("Battle");
    player.Wait(0.5);
    // Established before the table opens; otherwise the later check that the button cannot be
    // tapped would pass on a page that never offered it.
    ASSERT_TRUE(player.CanTap("fight boss"));
    player.Tap("pve rewards");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("fight boss")) << "the table lies under the page that opened it";
    const QStringList table = player.Reads("reward table").split(' ');
    // Asserted rather than expected, because the lines below index into the list. The split is on
    // single spaces, so each cell must be one word.
    ASSERT_EQ(table.size(), 12) << qPrintable(table.join(' '));
    EXPECT_EQ(table[0], "1");
    EXPECT_NE(table[1], "-");
    player.PressBack();
    player.Wait(0.5);
    EXPECT_TRUE(player.CanTap("fight boss"));
}

} // namespace
} // namespace kavo
