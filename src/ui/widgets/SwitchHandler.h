#pragma once

#include "engine/graphics/Picture.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

/// An on/off switch whose knob slides between the `x` that the scene gives it and its negative.
class SwitchHandler : public ClickAction {
    KAVO_COMPONENT
    KAVO_FIELD(bool, interactable, true)
    KAVO_FIELD(bool, isOn, true)
    KAVO_REF(Picture, background)
    KAVO_REF(Picture, handler)
    KAVO_FIELD(double, durationTweenTurnOnOff, 0.25)
    KAVO_FIELD(Ease, easeWhenOn, Ease::OutQuad)
    KAVO_FIELD(Ease, easeWhenOff, Ease::OutQuad)
    KAVO_FIELD(QColor, colorBackgroundOn, QColor::fromRgbF(0.278F, 0.694F, 0.882F))
    KAVO_FIELD(QColor, colorBackgroundOff, QColor::fromRgbF(0.792F, 0.875F, 0.953F))
    KAVO_FIELD(QString, handlerOnSprite)
    KAVO_FIELD(QString, handlerOffSprite)

    bool IsOn() const { return isOn; }
    /// Moves the knob and notifies, also when the state stays the same.
    void SetIsOn(bool on);

signals:
    void valueChanged(bool isOn);

private:
    void OnCreated() override;
    void OnClick() override { SetIsOn(!isOn); }

    qreal _reach = 0;
};

} // namespace kavo
