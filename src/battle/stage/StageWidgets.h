#pragma once

#include "battle/BattleMode.h"
#include "core/events/EventName.h"
#include "engine/animation/BezierPath.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "heroes/record/HeroEnums.h"

namespace kavo {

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

/// The particles of one element, as the shot or the burst of a projectile.
class BattleElementTagParticle : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(HeroElement, elementTag, HeroElement::None)
    /// Left unset, the one on its own object.
    KAVO_REF(ParticleEffect, particle)

    void Play();
    void Hide() { SetActive(Object(), false); }
};

/// The one projectile: it flies along a curve in the colours of the hero's element, and bursts on the boss.
class ShootingEffect : public Component {
    KAVO_COMPONENT
    /// One of each per element, each with its `BattleElementTagParticle`.
    KAVO_LIST(QQmlComponent, particleSystemsShootTemplates)
    KAVO_LIST(QQmlComponent, particleSystemGetHitTemplates)
    KAVO_REF(BezierPath, bezierSplineRightToLeft)
    KAVO_REF(BezierPath, bezierSplineLeftToRight)
    /// Left unset, the one on its own object.
    KAVO_REF(PathWalker, walker)
    KAVO_FIELD(double, delayTimeReplace, 0.3)
    /// The first is heard on every hit.
    KAVO_FIELD(QStringList, getHitSoundEffects)
    KAVO_FIELD(QString, shootSound)

    void StartShooting(HeroElement element, BezierDirection direction);
    KAVO_ACTION(startRandomShooting, StartRandomShooting)
    void StartRandomShooting();

signals:
    /// Each time a shot leaves, for whoever counts them.
    void shot();

private:
    using Particles = QMap<HeroElement, BattleElementTagParticle*>;

    void OnCreated() override;
    Particles MakeParticles(const QList<QQmlComponent*>& templates);
    void Reset();

    Particles _particleSystemShoots;
    Particles _particleSystemHits;
    QPointF _positionStart;
    Job _landing;
    Job _reset;
};

/// Fires the projectile from the hand of the hero who swings, off whichever start point is nearer to that hand. It
/// is shown while the battle screen is.
class EffectBattleHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(ShootingEffect, shooter)
    KAVO_REF(QQuickItem, effectPointFromLeft)
    KAVO_REF(QQuickItem, effectPointFromRight)

    static inline const QStringList setActiveTrueEventNames{EventName::ScreenEvent::Battle::ENTER_SCREEN};
    static inline const QStringList setActiveFalseEventNames{EventName::ScreenEvent::Battle::EXIT_SCREEN};

private:
    void OnCreated() override;
    void Shoot(const QString& heroId);
};

/// Tells the stage that the battle screen has been entered, and left.
class BattleScreenPresence : public Component {
    KAVO_COMPONENT

private:
    void OnEnabled() override { Bus::Emit(EventName::ScreenEvent::Battle::ENTER_SCREEN); }
    void OnDisabled() override { Bus::Emit(EventName::ScreenEvent::Battle::EXIT_SCREEN); }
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
