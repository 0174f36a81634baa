#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kavo {

/// A bar that glides to a value out of a maximum, and writes both.
class ProcessBar : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, currentValueBar)
    KAVO_OPTIONAL_REF(Label, valueText)
    KAVO_FIELD(QString, textFormat, "{0:N0}/{1:N0}")
    KAVO_FIELD(double, durationTweenOnValueChange, 0.5)
    KAVO_FIELD(Ease, easeTweenOnValueChange, Ease::OutQuad)
    /// Despite its name, this makes every update show the bar.
    KAVO_FIELD(bool, isHideOnValueZero, true)

    static constexpr float VALUE_ZERO = 0;

    void UpdateView(double currentValue, double maxValue);
    void ResetView();
    void SetProcessText(const QString& content);

private:
    Tween _glide;
};

} // namespace kavo
