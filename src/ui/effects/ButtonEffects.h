#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/TweenSession.h"

namespace kavo {

/// The base of an effect that answers a button with motion.
class ButtonEffect : public Component {
    KAVO_BASE
    KAVO_REF(Button, button)
    /// What moves. Set it to a child when a layout or anchors hold the button itself in place.
    KAVO_OPTIONAL_REF(QQuickItem, body)

protected:
    QQuickItem* Body() const { return body ? body : button; }

    TweenSession _session;
};

/// Lifts a button and colours its label while the pointer is over it.
class HoverButton : public ButtonEffect {
    KAVO_COMPONENT
    KAVO_REF(HoverButtonConfig, hoverButtonConfig)
    KAVO_REF(Label, text)
    KAVO_REF(TextConfig, textConfig)

private:
    void OnCreated() override;
    void Rise();
    void Settle(const HoverButtonSetting& motion);
    void Animate(qreal y, const HoverButtonSetting& motion, const TextSetting& look);

    qreal _startY = 0;
};

/// Shrinks a button while it is pressed.
class PressScaleButton : public ButtonEffect {
    KAVO_COMPONENT
    KAVO_REF(ClickButtonConfig, clickButtonConfig)

private:
    void OnCreated() override;
    void ScaleTo(const ClickButtonSetting& setting);
};

/// Scales and fades a button in and out with the tree farm's navigator.
class FadeButton : public ButtonEffect {
    KAVO_COMPONENT
    KAVO_REF(FadeConfig, fadeConfig)

    void FadeIn() { FadeTo(*fadeConfig->scaleIn); }
    void FadeOut() { FadeTo(*fadeConfig->scaleOut); }

private:
    void OnEnabled() override;
    void SetUp();
    void FadeTo(const FadeSetting& setting);
};

/// Moves a tab between its three looks.
class TabAnimation : public ButtonEffect {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_REF(TabTweenSetting, normalConfig)
    KAVO_REF(TabTweenSetting, hoverConfig)
    KAVO_REF(TabTweenSetting, selectConfig)
    KAVO_ACTION(showNormal, OnNormal)
    KAVO_ACTION(showHover, OnHover)
    KAVO_ACTION(showSelect, OnSelect)

    void OnNormal() { Show(*normalConfig); }
    void OnHover() { Show(*hoverConfig); }
    void OnSelect() { Show(*selectConfig); }

private:
    void Show(const TabTweenSetting& look);
};

} // namespace kavo
