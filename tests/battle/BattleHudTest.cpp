/*
 * Feeds battle messages to a loaded PvpBattleWindowScreen and checks what its widgets show as time
 * passes. SetUp logs in, starts a battle and only then loads the window; the tests push rounds and
 * phases with Receive, let time pass with Run, and read texts and visibility back through small
 * helpers. A message that carries an error has to leave the display as it was, and a new battle
 * must not show what the last one left.
 */
#include "battle/hud/HudWidgets.h"
#include "battle/records/StartGameResponse.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

/// The battle window as the server's pushes drive it, without the rest of the game.
class BattleHudTest : public OnlineTest {
protected:
    void SetUp() override {
        LogIn();
        self = LoggedInId();
        StartBattle();
        window = Load("PvpBattleWindowScreen {}");
    }

    /// The player's team is a main hero alone, or one with two strong supports.
    void StartBattle(bool hasSupports = false) {
        const QString supports = R"(,{"id":211121112111,"star":6,"rarity":6},{"id":211121112111,"star":6,"rarity":6})";
        // %1 takes the player's id, and %2 either two more heroes or nothing, which leaves a team
        // of one.
        Receive(QString(R"({"id":"START_GAME","data":{"boss":{"faction":5,"healthInit":500},"players":[
            {"id":"%1","selectedHeros":[{"id":211121112111}%2]},{"id":"BOT_1","selectedHeros":[{"id":111111111111}]}]}})")
                    .arg(self, hasSupports ? supports : "")
                    .toUtf8());
    }

    /// A round that the bot's 9 wins against the player's 3, or that the server refuses.
    void Round(int bossHealth, const QString& error = {}) {
        // Chained arg calls fill the lowest marker left, so the order must stay error, health,
        // player id. An empty error counts as success.
        Receive(QString(R"({"id":"ATTACK_BOSS","error":"%1","data":{"playerAttackBoss":"BOT_1","attackDamage":100,
            "bossHealth":%2,"players":[{"playerId":"%3","selectedCard":3},{"playerId":"BOT_1","selectedCard":9}]}})")
                    .arg(error)
                    .arg(bossHealth)
                    .arg(self)
                    .toUtf8());
    }

    QString Health() { return Find<BattleBossHealthBar>().text->Text(); }
    bool IsBannerUp() { return IsActiveInHierarchy(Find<EndRoundResultPresenter>().banner); }
    bool IsDamageUp() { return IsActiveInHierarchy(Find<BattleAttackBossDamageText>().Object()); }
    QString Streak() { return Find<LoseStreakCountText>().text->Text(); }

    /// The pips shown on the face of the round's winning card.
    qsizetype Pips() {
        const QList<QQuickItem*>& copies = Find<EndRoundResultPresenter>().cardPips.first()->Copies();
        // Copies that exist but are hidden are left out of the count.
        return std::ranges::count_if(copies, [](const QQuickItem* pip) { return pip->isVisible(); });
    }

    QString self;
    QQuickItem* window = nullptr;
};

TEST_F(BattleHudTest, ARefusedHitShowsNothingAndLeavesTheBossBarAlone) {
    EXPECT_EQ(Health(), "500/500");
    // The effects come in turn: the banner is up at 1 s, the damage text at 2.2 s, and by 3.7 s
    // the bar has the new health and the banner is gone.
    Round(400);
    Run(1);
    EXPECT_TRUE(IsBannerUp());
    Run(1.2);
    EXPECT_TRUE(IsDamageUp());
    Run(1.5);
    EXPECT_EQ(Health(), "400/500");
    EXPECT_FALSE(IsBannerUp());

    Round(100, "Round is over");
    // Four seconds outlast the 3.7 s that the accepted round was given, so a late banner or bar
    // change would be caught too.
    for (int second = 0; second < 4; ++second) {
        Run(1);
        EXPECT_FALSE(IsBannerUp()) << second;
        EXPECT_EQ(Health(), "400/500") << second;
    }
    EXPECT_FALSE(IsDamageUp());
}

TEST_F(BattleHudTest, TheWinningCardShowsAPipForEachOfItsNumberAndNeverMoreThanTheHighestCardsTen) {
    Round(400);
    Run(1);
    ASSERT_TRUE(IsBannerUp());
    EXPECT_EQ(Find<EndRoundResultPresenter>().cardNumbers.first()->Text(), "9");
    EXPECT_EQ(Pips(), 9);

    // Lets the first round's banner finish, so that the one seen below belongs to the second
    // round.
    Run(3);
    // Round fixes the bot's card at 9, so the oversized card needs a message of its own.
    Receive(QString(R"({"id":"ATTACK_BOSS","data":{"playerAttackBoss":"BOT_1","attackDamage":100,"bossHealth":300,
        "players":[{"playerId":"%1","selectedCard":3},{"playerId":"BOT_1","selectedCard":2000000000}]}})")
                .arg(self)
                .toUtf8());
    Run(1);
    ASSERT_TRUE(IsBannerUp());
    EXPECT_EQ(Pips(), 10);
}

TEST_F(BattleHudTest, ARefusedPhasePlaysNoBannerAndTheNextBattleStartsWithoutTheLastOnesPhaseOrStreak) {
    const auto& phase = Find<BattleTimeLineFieldTextsViewer>();
    Receive(R"({"id":"START_PHASE","data":{"phaseIndex":2,"damagePercent":1.5}})");
    Run(0.5);
    EXPECT_EQ(phase.phraseText->Text(), "Phase 2");
    Run(3);
    Receive(R"({"id":"START_PHASE","error":"late","data":{"phaseIndex":3,"damagePercent":2}})");
    Run(0.5);
    EXPECT_EQ(phase.phraseText->Text(), "Phase 2");
    // The banner's title must not have taken up phase 3 either.
    EXPECT_EQ(Find<ChangePhraseBattleHandler>().phraseTitleMotionText->motionText->Text(), "Phase 2");

    // No Run follows these rounds, so the streak has to count the replies as they arrive, without
    // waiting for the animations.
    Round(400);
    Round(300);
    EXPECT_EQ(Streak(), "Lost 2 in a row");
    // The window is closed after a battle and opened again for the next, as that battle starts.
    SetActive(window, false);
    SetActive(window, true);
    StartBattle();
    EXPECT_EQ(Streak(), "");
    EXPECT_EQ(phase.phraseText->Text(), "") << "the last battle's phase is not this one's";
    EXPECT_EQ(phase.turnText->Text(), "Turn 0");
    Round(400);
    // Two losses before and one now read as 1 and not 3, so the count itself was reset and not
    // just its text.
    EXPECT_EQ(Streak(), "Lost 1 in a row");
}

TEST_F(BattleHudTest, ASupportBuffHiddenAtNothingShowsAgainInABattleThatHasOne) {
    // The object is looked up once, so the same one is seen hidden, shown and hidden again.
    const QQuickItem* buff = Find<MutualHeroesPlayerBattleText>().Object();
    EXPECT_FALSE(IsActiveInHierarchy(buff));
    StartBattle(true);
    EXPECT_TRUE(IsActiveInHierarchy(buff));
    EXPECT_NE(Find<MutualHeroesPlayerBattleText>().buffText->Text(), "+0%");
    StartBattle();
    EXPECT_FALSE(IsActiveInHierarchy(buff));
}

} // namespace
} // namespace kavo
