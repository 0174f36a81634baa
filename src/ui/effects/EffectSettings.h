/*
 * Holds the tuning data for interface effects. Setting classes describe one motion or look, mostly
 * on top of a shared duration and ease, and config classes group them by the state or moment from
 * which an effect picks. The effects read the values when they start a tween.
 */
#pragma once

#include "engine/scene/SceneData.h"
#include "engine/tween/Tween.h"

#include <QColor>
#include <QPointF>

namespace kavo {

/// How long one step of an effect takes, and its ease. Heights in these settings are design pixels, upward.
class TweenSetting : public SceneData {
    KAVO_BASE
    KAVO_FIELD(double, duration, 0.2)
    KAVO_FIELD(Ease, ease, Ease::OutQuad)
};

// PressScaleButton reads only the scale, duration and ease.
class ClickButtonSetting : public TweenSetting {
    KAVO_DATA
    KAVO_FIELD(qreal, scale, 1)
    KAVO_FIELD(qreal, up)
    KAVO_FIELD(double, durationShake)
    KAVO_FIELD(qreal, strength)
    KAVO_FIELD(int, vibrato, 10)
    KAVO_FIELD(qreal, randomness, 90)
};

// PressScaleButton goes to press on pointer down and to normal on pointer up.
class ClickButtonConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(ClickButtonSetting, normal)
    KAVO_REF(ClickButtonSetting, press)
    KAVO_REF(ClickButtonSetting, chestIn)
    KAVO_REF(ClickButtonSetting, chestOut)
    KAVO_REF(ClickButtonSetting, shake)
};

// FadeButton gives opacity and scale the same duration and ease, so they finish together.
class FadeSetting : public TweenSetting {
    KAVO_DATA
    /// The opacity to reach.
    KAVO_FIELD(qreal, visible, 1)
    KAVO_FIELD(qreal, scale, 1)
};

// FadeButton takes scaleIn to appear and scaleOut to go.
class FadeConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(FadeSetting, normal)
    KAVO_REF(FadeSetting, invincible)
    KAVO_REF(FadeSetting, blur)
    KAVO_REF(FadeSetting, scale)
    KAVO_REF(FadeSetting, scaleOut)
    KAVO_REF(FadeSetting, scaleIn)
};

// HoverButton subtracts up from the resting y when it rises, so a positive value lifts.
class HoverButtonSetting : public TweenSetting {
    KAVO_DATA
    KAVO_FIELD(qreal, scale, 1)
    KAVO_FIELD(qreal, up)
};

// In HoverButton, moveY times both the rise and the return on leaving, while normal times the
// return after a click.
class HoverButtonConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(HoverButtonSetting, normal)
    KAVO_REF(HoverButtonSetting, moveY)
    KAVO_REF(HoverButtonSetting, chestIn)
    KAVO_REF(HoverButtonSetting, chestOut)
};

// The label's colour has its own duration and ease, apart from those of the button's movement.
class TextSetting : public TweenSetting {
    KAVO_DATA
    KAVO_FIELD(qreal, size)
    KAVO_FIELD(QColor, color)
    KAVO_FIELD(int, colorMode)
};

class TextConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(TextSetting, normal)
    KAVO_REF(TextSetting, hover)
};

/// One look of a tab.
class TabTweenSetting : public TweenSetting {
    KAVO_DATA
    KAVO_FIELD(QColor, textColor)
    KAVO_FIELD(qreal, textSize, 1)
    KAVO_FIELD(QPointF, position)
};

// Not a TweenSetting, since it needs two times: that of a jump and the first wait between letters.
class SpecialTextSetting : public SceneData {
    KAVO_DATA
    /// The height of the jump.
    KAVO_FIELD(qreal, position)
    KAVO_FIELD(double, jumpDuration)
    KAVO_FIELD(double, spaceDuration)
    KAVO_FIELD(Ease, ease, Ease::OutQuad)
    KAVO_FIELD(LoopType, loopType)
    KAVO_FIELD(int, loops, 1)
    KAVO_FIELD(QColor, color)
};

class SpecialTextConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(SpecialTextSetting, jump)
};

} // namespace kavo
