#pragma once

#include "core/events/EventName.h"
#include "engine/animation/Rig.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Controls.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/TweenSession.h"

namespace kavo {

/// Opens the chest at a tap: it squeezes while pressed, springs back, shakes, lifts its lid and opens.
class PressMysteryChest : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, chestButton)
    KAVO_REF(QQuickItem, lid)
    KAVO_REF(QQuickItem, chest)
    KAVO_REF(Picture, chestOpened)
    KAVO_REF(QQuickItem, chestClose)
    /// Takes the touches once the chest is opening.
    KAVO_REF(QQuickItem, block)
    KAVO_REF(ClickButtonConfig, clickButtonConfig)
    KAVO_REF(FadeConfig, fadeConfig)
    KAVO_FIELD(QString, open)

public:
    /// Between the opened chest's appearing and the lights.
    static constexpr double RevealSeconds = 1;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Press();
    void Release();
    void Shake();
    void LiftLid();
    void Open();
    Routine Reveal();

    TweenSession _tweens;
};

/// Lifts the lid a little and swells the chest while the pointer is over it, then settles.
class HoverMysteryChest : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, lid)
    KAVO_REF(QQuickItem, chest)
    KAVO_REF(HoverButtonConfig, hoverButtonConfig)
    KAVO_REF(PointerArea, area)
    KAVO_ACTION(tweenCancel, TweenCancel)

public:
    void TweenCancel() { _tweens.Cancel(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Enter();
    void Settle();

    TweenSession _tweens;
    qreal _startPosition = 0;
};

/// Keeps the hover off from the press until the lights come on.
class EnableHoverMysteryChest : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, chest)

private:
    void OnEnabled() override;
    void SetHover(bool on) const;
};

/// The lights, streak and title around the opened chest, which come on with a sound.
class MysteryChestDecor : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, light1)
    KAVO_REF(QQuickItem, light2)
    KAVO_REF(QQuickItem, line)
    KAVO_REF(QQuickItem, title)
    KAVO_REF(QQuickItem, text)
    KAVO_REF(FadeConfig, fadeConfig)
    KAVO_FIELD(QString, spawn)

private:
    void OnEnabled() override;
    void LightUp();
    void FadeAll(const FadeSetting& setting);

    TweenSession _tweens;
};

/// Puts the chest's lid and body back where they were, and plays the sound of buying.
class RenewMysterryChest : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, body)
    KAVO_REF(QQuickItem, lid)
    KAVO_FIELD(QString, buy)

public:
    static constexpr double ResetSeconds = 0.01;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Reset() const;
    void PlayBuy() const;

    QPointF _lidPosition;
    QPointF _bodyPosition;
};

/// A button that puts the chest back for another opening.
class RenewMysteryChestButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// Plays the idle timeline until the chest is opened, then the opening one; the closing buttons grow in later.
class OpenChestVFXHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(Timeline, idleDirector)
    KAVO_REF(Timeline, actionDirector)
    KAVO_REF(Button, openButton)
    KAVO_OPTIONAL_REF(QQuickItem, okButton)
    KAVO_OPTIONAL_REF(QQuickItem, bankButton)

public:
    static constexpr double ButtonsDelaySeconds = 5;
    static constexpr double ButtonsGrowSeconds = 0.5;

signals:
    void idleActiveObject();
    void actionActiveObject();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Act();
    Routine ShowButtons();
    void ScaleButtons(qreal scale) const;
};

/// A flash over the reward that shows at once and fades after a while.
class OpenMysteryChestReward : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, image)
    KAVO_FIELD(double, fadeDuration, 0.5)
    KAVO_FIELD(qreal, fade, 1)
    KAVO_FIELD(Ease, ease, Ease::OutQuad)
    KAVO_FIELD(double, duration, 0.5)

private:
    void OnEnabled() override { StartRoutine(Flash()); }
    Routine Flash();

    TweenSession _tweens;
};

/// Rocks a reward cell to and fro.
class MysteryChestRewardAnimation : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, mysteryItemViewer)
    KAVO_FIELD(double, duration, 0.6)
    KAVO_FIELD(qreal, angle, 6)
    KAVO_FIELD(int, loops, -1)
    KAVO_FIELD(Ease, ease, Ease::InOutSine)
    KAVO_FIELD(LoopType, loopType, LoopType::BackAndForth)
    KAVO_FIELD(QString, audio)

public:
    /// Plays `audio` once a second, `loops` times.
    Routine SoundEffect();

private:
    void OnEnabled() override;
};

} // namespace kavo
