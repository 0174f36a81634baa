/*
 * Follows the shot that the winner of a round fires at the boss, from a fully played battle down
 * to the single effect. The first test plays three rounds through the pages and records where each
 * shot leaves. The others load a small scene with a path, a shooter and particles of two elements,
 * then start shots directly or through round messages and step time to the moments between launch,
 * arrival and return. Those steps depend on the durations written in the scene, so the two have to
 * be changed together.
 */
#include "battle/records/StartGameResponse.h"
#include "battle/services/AttackBossServerService.h"
#include "battle/services/StartGameServerService.h"
#include "battle/stage/StageWidgets.h"
#include "engine/world/Camera.h"
#include "heroes/model/HeroModelPoolEventHandler.h"
#include "heroes/record/HeroResponseUtils.h"
#include "support/TourTest.h"

namespace kavo {
namespace {

using BattleStageTest = TourTest;

TEST_F(BattleStageTest, EveryRoundWithAWinnerFiresOneShotFromTheWinnersHandAndADrawFiresNone) {
    SignIn();
    // Fixes the rival's cards for three rounds, so it must be set before the battle is started:
    // the first copies the player's card for a draw, 10 beats the player's lowest card, and 1
    // loses to the highest.
    box.State().arena.next.rivalCards = {sandbox::BattlePlan::SameCard, 10, 1};
    player.Tap("Arena");
    player.Tap("Battle");
    player.Tap("fight boss");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); }));

    // The positions are copied while the signal is being handled, since both the projectile and
    // the hero may have moved by the time the test compares them.
    struct Shot {
        QPointF from;
        QPointF hand;
        bool isDraw = false;
        bool isOwn = false;
    };
    QList<Shot> shots;
    QList<bool> rounds;
    // Declared after the lists, so it is destroyed before them and its signal connection ends
    // while the captured references are still valid.
    QObject owner;
    auto& shooter = Find<ShootingEffect>();
    QObject::connect(&shooter, &ShootingEffect::shot, &owner, [&] {
        const AttackBossResponse& round = AttackBossServerService::Response().data;
        // A draw also yields a player here, so a shot wrongly fired in one would be recorded with
        // isDraw set and fail the checks below by name.
        const QString winner = AttackBossResponseUtils::GetPlayerTakeWin(round).playerId;
        const qint64 hero = HeroResponseUtils::GetID(StartGameServerService::Data().GetMainHero(winner).value());
        shots.append({WorldPosition(shooter.Object()), HeroModelPoolEventHandler::GetHandPositionHeroModel(hero),
                      AttackBossResponseUtils::IsRoundDraw(round), winner == box.Player("alice").address});
    });
    Bus::Subscribe(EventName::Server::AttackBoss, &owner, [&] {
        rounds.append(AttackBossResponseUtils::IsRoundDraw(AttackBossServerService::Response().data));
    });

    // The player's cards are ordered low to high.
    const QStringList plays{"card 5", "card 1", "card 5"};
    for (int round = 0; round < plays.size(); ++round) {
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); })) << round;
        player.Tap(plays[round]);
        player.Tap("play card");
        const qsizetype heard = rounds.size();
        // Waits for one result more than has been heard so far, not for a fixed time, because the
        // reply to the card comes from the server.
        ASSERT_TRUE(RunUntil([&] { return rounds.size() > heard; })) << round;
        // Long enough for this round's shot to have flown, and short of the next round.
        Run(2.5);
        // Compared after every round: with a draw and then two decided rounds the expected totals
        // are 0, 1 and 2, so an extra shot is pinned to its round.
        EXPECT_EQ(shots.size(), std::ranges::count(rounds, false)) << "after round " << round;
    }
    ASSERT_EQ(rounds, QList<bool>({true, false, false}));
    ASSERT_EQ(shots.size(), 2);
    for (const Shot& shot : shots) {
        EXPECT_FALSE(shot.isDraw);
        // The places are compared by distance with a small tolerance, as they are computed in
        // floating point.
        EXPECT_LT(QLineF(shot.from, shot.hand).length(), 0.01) << testing::PrintToString(shot.from);
    }
    EXPECT_FALSE(shots[0].isOwn) << "the rival's 10 won";
    EXPECT_GT(shots[0].from.x(), 0) << "from the right, where the rival stands";
    EXPECT_TRUE(shots[1].isOwn) << "the rival's 1 lost";
    EXPECT_LT(shots[1].from.x(), 0);
}

/// The projectile of a scene written here, with particles of fire and wood only.
template <class Base>
class ShootingFixture : public Base {
protected:
    void LoadShooter(const QString& more = {}) {
        // The scene has particles for two elements only, so the complaint about the remaining ones
        // is expected here and must not fail the test. Base has to be spelled out, since names
        // from a template parameter's class are not found without it.
        Base::Tolerate("no shot or burst of the element");
        // The extra text is placed beside the projectile in the same scene, so it can refer to the
        // shooter by its id.
        Base::Load(QString(R"(Item {
            Item {
                objectName: "projectile"
                PathWalker { travelTime: 0.5 }
                ShootingEffect {
                    id: shooter
                    objectName: "shooter"
                    delayTimeReplace: 0.3
                    getHitSoundEffects: ["hit", "unheard"]
                    particleSystemsShootTemplates: [
                        Component { Item { objectName: "fire shot"; ParticleEffect { sprites: ["fx/sparkle"] } BattleElementTagParticle { elementTag: HeroElement.Fire } } },
                        Component { Item { objectName: "wood shot"; ParticleEffect { sprites: ["fx/sparkle"] } BattleElementTagParticle { elementTag: HeroElement.Wood } } }
                    ]
                    particleSystemGetHitTemplates: [
                        Component { Item { objectName: "fire hit"; ParticleEffect { sprites: ["fx/sparkle"] } BattleElementTagParticle { elementTag: HeroElement.Fire } } },
                        Component { Item { objectName: "wood hit"; ParticleEffect { sprites: ["fx/sparkle"] } BattleElementTagParticle { elementTag: HeroElement.Wood } } }
                    ]
                    bezierSplineLeftToRight: BezierPath { start: "-4,0"; startControl: "-2,2"; endControl: "-1,2"; end: "0,1" }
                    bezierSplineRightToLeft: BezierPath { start: "4,0"; startControl: "2,2"; endControl: "1,2"; end: "0,1" }
                }
            }
            %1
        })")
                       .arg(more));
    }

    ShootingEffect& Shooter() { return Base::template Find<ShootingEffect>("shooter"); }
    // Asks about the whole chain of parents, so a particle under a hidden item does not count as
    // shown.
    bool IsShown(const QString& particle) { return IsActiveInHierarchy(&Base::template Find<QQuickItem>(particle)); }
    bool IsAt(QPointF place) {
        return (WorldPosition(&Base::template Find<QQuickItem>("projectile")) - place).manhattanLength() < 0.001;
    }
};

class ShootingEffectTest : public ShootingFixture<GameTest> {
protected:
    void SetUp() override { LoadShooter(); }
};

TEST_F(ShootingEffectTest, AShotFliesInItsElementBurstsOnArrivalAndGoesBackToRest) {
    // Taken before the first shot, since a shot moves the projectile to the start of its path at
    // once.
    const QPointF rest = WorldPosition(&Find<QQuickItem>("projectile"));
    Shooter().StartShooting(HeroElement::Fire, BezierDirection::RightToLeft);
    EXPECT_TRUE(IsAt({4, 0}));
    EXPECT_TRUE(IsShown("fire shot"));
    EXPECT_FALSE(IsShown("wood shot"));
    EXPECT_FALSE(IsShown("fire hit"));

    // The flight takes 0.5, so 0.52 is just past arrival: the flying particle is hidden and the
    // burst is showing, with 0.3 to go before the return.
    Run(0.52);
    EXPECT_FALSE(IsShown("fire shot"));
    EXPECT_TRUE(IsShown("fire hit"));
    EXPECT_EQ(Bus::DataOr<QString>(EventName::WidgetEvent::PLAY_SOUND_EFFECT), "hit");

    // A second shot before the first has gone back starts afresh, and the first one's return spoils nothing.
    Shooter().StartShooting(HeroElement::Wood, BezierDirection::LeftToRight);
    EXPECT_FALSE(IsShown("fire hit"));
    EXPECT_TRUE(IsShown("wood shot"));
    EXPECT_TRUE(IsAt({-4, 0}));
    // The first shot would go back at 0.5 + 0.3 = 0.8 from its launch. This reaches 0.52 + 0.35 =
    // 0.87, past that moment, while the second shot is still in flight at 0.35. A return left over
    // from the first would hide it here.
    Run(0.35);
    EXPECT_TRUE(IsShown("wood shot"));

    // The second shot is now 0.85 old, past its own 0.8, so its burst is over as well and the
    // projectile is back at rest.
    Run(0.5);
    EXPECT_FALSE(IsShown("wood shot"));
    EXPECT_FALSE(IsShown("wood hit"));
    EXPECT_TRUE(IsAt(rest));
}

TEST_F(ShootingEffectTest, AnElementWithoutParticlesThrowsNothing) {
    int shots = 0;
    QObject::connect(&Shooter(), &ShootingEffect::shot, [&] { ++shots; });
    // Neither None nor Water has a template in this scene. The signal must stay silent too, as
    // listeners would take it for a real shot.
    Shooter().StartShooting(HeroElement::None, BezierDirection::LeftToRight);
    Shooter().StartShooting(HeroElement::Water, BezierDirection::LeftToRight);
    EXPECT_EQ(shots, 0);
}

using ShootingBossTest = ShootingFixture<OnlineTest>;

TEST_F(ShootingBossTest, TheWinnersSideShootsInItsFirstHerosElementAndADrawShootsNothing) {
    LogIn();
    LoadShooter("ShootingBoss { shootingEffect: shooter }");
    const QString self = LoggedInId();
    // A hero's element is the faction of its third body part.
    const auto hero = [](int element) {
        // Six parts are built and only the third gets the given value. The rest carry 1 on both
        // sides, so reading the wrong part would give the two teams the same element.
        QStringList parts(6, R"({"faction":1,"skinId":1})");
        parts[2] = QString(R"({"faction":%1,"skinId":1})").arg(element);
        return QString(R"([{"bodyParts":[%1]}])").arg(parts.join(','));
    };
    Receive(QString(R"({"id":"START_GAME","data":{"boss":{"faction":1,"healthInit":500},"players":[
        {"id":"%1","selectedHeros":%2},{"id":"BOT_1","selectedHeros":%3}]}})")
                .arg(self, hero(2), hero(5))
                .toUtf8());
    // With equal cards the message still names the bot as attacker, so the draw has to be
    // recognised from the cards. The hit is stored first and the attack event sent after it,
    // because the event is what sets off the shot.
    const auto round = [&](int own, int bot) {
        Receive(QString(R"({"id":"ATTACK_BOSS","data":{"playerAttackBoss":"%1","players":[
            {"playerId":"%2","selectedCard":%3},{"playerId":"BOT_1","selectedCard":%4}]}})")
                    .arg(own > bot ? self : "BOT_1", self)
                    .arg(own)
                    .arg(bot)
                    .toUtf8());
        Bus::Emit(EventName::ScreenEvent::Battle::HERO_ATTACK, QString("0"));
    };
    round(8, 2);
    EXPECT_TRUE(IsShown("wood shot"));
    EXPECT_TRUE(IsAt({-4, 0}));
    // Longer than the 0.8 of flight and burst, so the next round starts from rest and no particle
    // of this shot is mistaken for one of the next.
    Run(1);
    round(2, 8);
    EXPECT_TRUE(IsShown("fire shot"));
    EXPECT_TRUE(IsAt({4, 0}));
    Run(1);
    round(5, 5);
    EXPECT_FALSE(IsShown("fire shot"));
    EXPECT_FALSE(IsShown("wood shot"));
}

using ParticleTemplatesTest = GameTest;

TEST_F(ParticleTemplatesTest, TwoOfOneElementAreAFaultAndSoIsAnElementWithout) {
    // Announced before the load, because the faults are raised while the scene is being built.
    // Fire has two templates and Metal has none; the tolerance covers the other elements, which
    // are missing as well.
    ExpectFault("two particle templates of one element: Fire");
    ExpectFault("no shot or burst of the element Metal");
    Tolerate("no shot or burst of the element");
    Load(R"(Item {
        PathWalker {}
        ShootingEffect {
            particleSystemsShootTemplates: [
                Component { Item { ParticleEffect { sprites: ["fx/sparkle"] } BattleElementTagParticle { elementTag: HeroElement.Fire } } },
                Component { Item { ParticleEffect { sprites: ["fx/sparkle"] } BattleElementTagParticle { elementTag: HeroElement.Fire } } }
            ]
            bezierSplineLeftToRight: BezierPath {}
            bezierSplineRightToLeft: BezierPath {}
        }
    })");
}

} // namespace
} // namespace kavo
