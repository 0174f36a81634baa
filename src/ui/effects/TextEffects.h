#pragma once

#include "engine/graphics/Label.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/TweenSession.h"

namespace kavo {

/// Colours a text while the pointer is over its object.
class HoverText : public Component {
    KAVO_COMPONENT
    KAVO_REF(PointerArea, area)
    KAVO_REF(Label, text)
    KAVO_REF(TextConfig, textConfig)

private:
    void OnCreated() override;
    void Show(const TextSetting& look);

    TweenSession _session;
};

/// Makes a row of letters jump, one after the other and ever sooner, while it is enabled.
class SpecialTextAnimation : public Component {
    KAVO_COMPONENT
    KAVO_LIST(Label, texts)
    KAVO_REF(SpecialTextConfig, specialTextSetting)

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Routine Jump();

    /// Where each letter stands between jumps.
    QList<qreal> _restY;
};

} // namespace kavo
