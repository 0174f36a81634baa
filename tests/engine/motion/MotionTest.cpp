#include "engine/animation/BezierPath.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/animation/Rig.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "support/GameTest.h"

#include <QDir>
#include <QSignalSpy>

#include <map>
#include <set>

namespace kavo {
namespace {

using Motions = GameTest;

TEST_F(Motions, ATweenLoopsAsAskedAndCompletesOnce) {
    const struct {
        LoopType type;
        qreal midway;
        qreal end;
    } cases[] = {{LoopType::Restart, 20, 100}, {LoopType::BackAndForth, 80, 0}, {LoopType::Incremental, 120, 200}};
    for (const auto& [type, midway, end] : cases) {
        QQuickItem* item = Load("Item {}");
        int completions = 0;
        Tweens::MoveX(item, 100, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2, type).OnComplete(item, [&] {
            ++completions;
        });
        Run(2.2);
        EXPECT_NEAR(item->x(), midway, 0.01);
        Run(2);
        EXPECT_EQ(item->x(), end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Motions, ADriftStepsByWholePixelsAndEndsOnItsTarget) {
    QQuickItem* item = Load("Item { y: 10 }");
    Tweens::DriftY(item, 14, 1).SetEase(Ease::Linear);
    QList<qreal> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (seen.isEmpty() || seen.last() != item->y()) {
            seen.append(item->y());
        }
    }
    EXPECT_EQ(seen, (QList<qreal>{10, 11, 12, 13, 14}));
}

/// A drift, ambient sparkles and what is bound to the ambient clock move only at the ambient pace, all in the same
/// frames, however fast they go: a screen at rest is drawn again ten times a second, not at every frame.
TEST_F(Motions, SlowAmbientMotionStepsTogetherAtTheAmbientPace) {
    QQuickItem* scene = Load(R"(Item {
        Item { objectName: "drifter" }
        Item { objectName: "sparkles"; width: 100; height: 100; ParticleEffect { sprites: ["fx/sparkle"]; count: 4; lifetime: 3; speed: 200; loop: true; ambient: true } }
        Item { objectName: "breather"; x: clock.time * 30; AmbientClock { id: clock } }
    })");
    const auto child = [scene](const char* name) { return scene->findChild<QQuickItem*>(name); };
    Tweens::DriftX(child("drifter"), 300, 3).SetEase(Ease::Linear);
    const auto state = [&](const char* name) {
        QList<qreal> values;
        for (const QQuickItem* item : QList<QQuickItem*>{child(name)} + child(name)->childItems()) {
            values << item->x() << item->y() << item->rotation() << item->opacity() << item->scale();
        }
        return values;
    };
    constexpr const char* Movers[] = {"drifter", "sparkles", "breather"};
    std::map<QString, QList<qreal>> last;
    std::map<QString, std::set<qint64>> changedIn;
    constexpr double Seconds = 2;
    for (int frame = 0; frame < Seconds / FrameTime; ++frame) {
        Step();
        for (const char* name : Movers) {
            if (const QList<qreal> now = state(name); std::exchange(last[name], now) != now && frame > 0) {
                changedIn[name].insert(Clock::FrameCount());
            }
        }
    }
    for (const char* name : Movers) {
        EXPECT_GE(changedIn[name].size(), Seconds * Clock::AmbientPace - 1) << name << " stood still";
        EXPECT_LE(changedIn[name].size(), Seconds * Clock::AmbientPace + 1) << name << " moved at every frame";
        EXPECT_EQ(changedIn[name], changedIn["drifter"]) << name << " steps in frames of its own";
    }
}

TEST_F(Motions, AKilledOrOrphanedTweenStopsWithoutCompleting) {
    QQuickItem* killed = Load("Item {}");
    QQuickItem* destroyed = Load("Item {}");
    const auto complete = [this] { heard.append("completed"); };
    Tweens::Fade(killed, 0, 1).SetId("fade").OnComplete(nullptr, complete);
    Tweens::Scale(destroyed, 2, 1).OnComplete(nullptr, complete);
    const Tween shake = Tweens::Shake(killed, 1, 8);
    Run(0.5);
    EXPECT_NE(killed->position(), QPointF(0, 0));
    Tween::Kill("fade");
    Scene::Destroy(destroyed);
    Run(1);
    EXPECT_NEAR(killed->opacity(), 0.25, 0.001);
    EXPECT_EQ(killed->position(), QPointF(0, 0));
    EXPECT_FALSE(shake.IsPlaying());
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Motions, ARigPlaysNamedClipsAndPutsBackWhatTheLastOneMoved) {
    const QQuickItem* arm = Load(R"(Bone {
        id: arm
        property int cues: 0
        Rig {
            autoPlay: "idle"
            Clip { name: "idle"; Keyframes { target: arm; property: "y"; ease: Easing.Linear; keys: [[0, 0], [1, 10]] } }
            Clip {
                name: "attack"
                Keyframes { target: arm; property: "angle"; keys: [[0, 0], [2, 70, Easing.Linear]] }
                cues: Cue { time: 1; onReached: ++arm.cues }
            }
        }
    })");
    auto& rig = Find<Rig>();
    Run(2.5);
    EXPECT_NEAR(arm->y(), 5, 0.01);

    rig.SetAnimation(0, "attack", false);
    rig.SetTimeScale(0, 2);
    EXPECT_EQ(arm->y(), 0);
    EXPECT_EQ(rig.Duration(0), 2);
    Run(0.5);
    EXPECT_NEAR(arm->property("angle").toReal(), 35, 0.01);
    Run(3);
    EXPECT_EQ(arm->property("angle"), 70);
    EXPECT_EQ(arm->property("cues"), 1);
    EXPECT_FALSE(rig.IsPlaying(0));

    ExpectFault("there is no clip called dance");
    rig.SetAnimation(0, "dance", true);
}

TEST_F(Motions, AWalkerFollowsItsPathAndABurstEnds) {
    const QQuickItem* shot = Load(R"(Item {
        PathWalker {
            path: BezierPath { start: "-4,0"; startControl: "-2,4"; endControl: "2,4"; end: "4,0" }
        }
        ParticleEffect { sprites: ["fx/sparkle"]; count: 5 }
    })");
    Run(0.5);
    EXPECT_LT((WorldPosition(shot) - QPointF(0, 3)).manhattanLength(), 0.001);
    EXPECT_EQ(shot->childItems().size(), 5);
    Run(2);
    EXPECT_LT((WorldPosition(shot) - QPointF(4, 0)).manhattanLength(), 0.001);
    EXPECT_GT(shot->rotation(), 45) << "it points down the screen";
    EXPECT_TRUE(std::ranges::none_of(shot->childItems(), &QQuickItem::isVisible));
}

TEST_F(Motions, EverySoundPlaysAndAMissingDeviceGivesSilence) {
    for (const char* driver : {"no-such-device", "dummy"}) {
        qputenv("SDL_AUDIODRIVER", driver);
        Restart();
        SoundPlayer player;
        const QSignalSpy starts(&player, &SoundPlayer::started);
        const QFileInfoList files = QDir(":/sound").entryInfoList();
        for (const QFileInfo& file : files) {
            player.clip = file.baseName();
            player.isMusic = player.clip.startsWith("music");
            player.Play();
        }
        EXPECT_GT(starts.size(), 0);
        EXPECT_EQ(starts.size(), files.size());

        ExpectFault("there is no sound called nothing");
        player.clip = "nothing";
        player.Play();
    }
}

} // namespace
} // namespace kavo
