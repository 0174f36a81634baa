/*
 * Shows heroes through requests to a model layer and inspects the pool behind it: how many models
 * and parts exist, which are visible, and where a hand or a face ends up. A hero is drawn from
 * seven parts, so the part counts are multiples of seven. Hiding keeps a model for later use, and
 * the tests tell made parts from visible ones by comparing Parts with ShownParts.
 */
#include "heroes/art/HeroIconGenerator.h"
#include "heroes/model/HeroModelPoolEventHandler.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class HeroModelTest : public OnlineTest {
protected:
    static constexpr qint64 FireHero = 312251124121;

    void SetUp() override {
        Launch();
        _layer = Load("HeroModelLayer {}");
    }

    static void Show(qint64 heroId) { ShowHeroModelRequest{.heroId = heroId, .scale = {1, 1}}.Send(); }

    QList<OptimizedSkeletonAnimationModel*> Parts() const {
        return FindComponentsBelow<OptimizedSkeletonAnimationModel>(_layer);
    }

    qsizetype ShownParts() const { return std::ranges::count_if(Parts(), &Component::IsActiveAndEnabled); }

private:
    QQuickItem* _layer = nullptr;
};

TEST_F(HeroModelTest, ModelsAndPartsAreMadeOnlyWhenNoneIsIdle) {
    Show(FireHero);
    HideAllModels();
    EXPECT_EQ(ShownParts(), 0);
    Show(FireHero);
    // The second request took the hidden model again: still one model with seven parts, not two
    // with fourteen.
    EXPECT_EQ(HeroModelPoolEventHandler::PooledHeroModels().size(), 1);
    EXPECT_EQ(Parts().size(), 7);

    Show(FireHero + 1);
    EXPECT_EQ(ShownParts(), 14);
    // A disconnect hides what is on view, so the next request leaves 7 parts visible out of the 14
    // made so far.
    Bus::Emit("DISCONNECT");
    Show(FireHero + 1);
    EXPECT_EQ(ShownParts(), 7);
    EXPECT_EQ(Parts().size(), 14);

    // The idle model of another hero serves too, so that battle after battle against new opponents adds none.
    HideAllModels();
    Show(FireHero + 1);
    Show(FireHero + 1);
    // Two requests for one id give two visible models, because a model in use is not shared. One
    // of the two belonged to FireHero before and must now carry the new name.
    EXPECT_EQ(ShownParts(), 14);
    EXPECT_EQ(HeroModelPoolEventHandler::PooledHeroModels().size(), 2);
    for (const OptimizeHeroModel* model : HeroModelPoolEventHandler::PooledHeroModels()) {
        EXPECT_EQ(model->Object()->objectName(), QString::number(FireHero + 1));
    }
}

TEST_F(HeroModelTest, EveryDrawingIsUsedAndAnUnknownOneGivesNoModel) {
    QSet<QString> drawings;
    // Each product repeats one pair six times: 11 * 10101010101 is 111111111111. Ten such heroes
    // with seven parts each give 70 drawings if none is repeated or left out.
    for (const int digits : {11, 12, 21, 22, 31, 32, 41, 42, 51, 52}) {
        Show(digits * 10101010101);
    }
    for (const auto* part : Parts()) {
        drawings.insert(part->meshRenderer->SpriteName());
    }
    EXPECT_EQ(drawings.size(), 70);

    HideAllModels();
    for (const qint64 unknown : {qint64{0}, qint64{3122}, qint64{312251124129}}) {
        Show(unknown);
    }
    EXPECT_EQ(ShownParts(), 0);
    EXPECT_EQ(HeroIconGenerator::Current().GetIcon(999999999999), "icon/hero-unknown");
}

TEST_F(HeroModelTest, AFlippedHeroAttacksToTheLeftAndThenIdlesAgain) {
    ShowHeroModelRequest{FireHero, {4, -2}, {1, 1}, true, 10}.Send();
    const QPointF hand = HeroModelPoolEventHandler::GetHandPositionHeroModel(FireHero);
    EXPECT_LT(hand.x(), 4);
    EXPECT_GT(hand.y(), -2);
    QQuickItem& face = Find("131");
    const Rig& rig = *FindComponent<Rig>(&face);
    // The order 10 from the request is added to the face's own 4, and hiding the model takes it
    // off again.
    EXPECT_EQ(face.z(), 14);

    // An attack is addressed by hero id, so one meant for another hero must leave this rig idle.
    Bus::Emit("hero_attack", QString::number(FireHero + 1));
    EXPECT_EQ(rig.Animation(0), "idle");
    Bus::Emit("hero_attack", QString::number(FireHero));
    Run(0.25);
    // The hand is asked for again because it moves with the animation; on a flipped hero the blow
    // carries it towards smaller x.
    EXPECT_LT(HeroModelPoolEventHandler::GetHandPositionHeroModel(FireHero).x(), hand.x());
    Run(0.4);
    EXPECT_EQ(rig.Animation(0), "idle");

    HideAllModels();
    EXPECT_EQ(face.z(), 4);
}

} // namespace
} // namespace kavo
