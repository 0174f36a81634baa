#pragma once

#include "battle/BattleMode.h"
#include "core/events/EventName.h"
#include "engine/animation/BezierPath.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "heroes/record/HeroEnums.h"

namespace kavo {

class ElementArtSet;

KAVO_ENUM(BossIdentity, Ember = 1, Smoke = 2, Tornado = 3, Trash = 4, Virus = 5)
KAVO_ENUM(BossAnimationState, Idle = 0, GetHurt = 1, Die = 2, PreDie = 3)
KAVO_ENUM(BezierDirection, RightToLeft = 0, LeftToRight = 1)

/// A boss on the stage, and the clips of its rig: it idles while shown, and hurts and dies when told.
class BossModel : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(BossIdentity, identity, BossIdentity::Ember)
    KAVO_REF(Rig, rig)
    KAVO_FIELD(QString, idleAnimation, "idle")
    KAVO_FIELD(QString, getHurtAnimation, "hurt")
    KAVO_FIELD(QString, dieAnimation, "die")

    static constexpr BossAnimationState ANIMATION_STATE_DEFAULT = BossAnimationState::Idle;
    static constexpr double HurtTimeScale = 1.85;

    void SetState(BossAnimationState state);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Job _return;
};

/// Which boss model goes with which identity.
class BossConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(BossIdentity, identity, BossIdentity::Ember)
    KAVO_REF(QQmlComponent, model)
};

/// The bosses that a battle can bring.
class BattleConfig : public SceneData {
    KAVO_DATA
    Q_CLASSINFO("DefaultProperty", "bossConfigs")
    KAVO_LIST(BossConfig, bossConfigs)
};

/// Shows the boss of a battle, making each one once and keeping it.
class BossModelPoolEventHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(BattleConfig, battleConfig)

private:
    void OnCreated() override;
    void Show(int identity);
    void HideAll();

    QList<BossModel*> _bosses;
};

/// Brings the boss on a moment after the battle starts, and takes every model off a moment after it ends.
class BossModelsInitializer : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(double, delayTimer, 1)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStartGame();
    void OnEndGame();

    bool _isEndGame = false;
    bool _isFirstStartGameLoaded = false;
    bool _isFirstEndGameLoaded = false;
};

/// The boss's cry when it is hit, and when it falls.
class BossHurtSound : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, audioClip)
    KAVO_FIELD(QString, dieClip)

    static inline const QString BOSS_ANIMATION_EVENT = EventName::ScreenEvent::Battle::BOSS_ANIMATION;
    static inline const QString PLAY_SOUND_ACTION_EVENT = EventName::WidgetEvent::PLAY_SOUND_ACTION;

private:
    void OnEnabled() override;
};

/// Places both main heroes, facing each other, whenever a battle starts.
class BattleHeroModelsPresenter : public Component {
    KAVO_COMPONENT
    /// World units.
    KAVO_FIELD(QPointF, ownerHeroPosition)
    KAVO_FIELD(QPointF, opinionHeroPosition)
    KAVO_FIELD(QPointF, heroScale, 1, 1)

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// The stage takes its models along when it closes, so that nothing of the battle stands in the hall.
    void OnDisabled() override { HideAllModels(); }
    void Place();

    bool _isFirstLoaded = false;
    bool _haveRequest = false;
};

/// The winner's swing and the boss's pain each round, and the boss's fall at the end.
class BattleModelAnimationManager : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void OnAttackBoss();
};

/// Keeps the player's main hero as it was when the battle began, for the result to count up from.
class MainBattleHeroSetUpHandler : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

/// The one projectile: it flies along a curve in the colour of the hero's element, and bursts on the boss.
class ShootingEffect : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, shot)
    KAVO_REF(Picture, hit)
    KAVO_REF(ElementArtSet, shotArts)
    KAVO_REF(ElementArtSet, hitArts)
    KAVO_REF(BezierPath, bezierSplineRightToLeft)
    KAVO_REF(BezierPath, bezierSplineLeftToRight)
    KAVO_REF(PathWalker, walker)
    KAVO_FIELD(double, delayTimeReplace, 0.3)
    KAVO_FIELD(QStringList, getHitSoundEffects)
    KAVO_FIELD(QString, shootSound)

    void StartShooting(HeroElement element, BezierDirection direction);
    KAVO_ACTION(startRandomShooting, StartRandomShooting)
    void StartRandomShooting();

private:
    void OnCreated() override;
    void Reset();

    QPointF _positionStart;
    Job _landing;
    Job _reset;
};

/// Fires the projectile from the side whose card won, when that side's hero swings.
class ShootingBoss : public Component {
    KAVO_COMPONENT
    KAVO_REF(ShootingEffect, shootingEffect)

private:
    void OnCreated() override;
    void Shoot();
};

} // namespace kavo
