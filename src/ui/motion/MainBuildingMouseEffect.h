/*
 * Declares a hover glow for a picture together with the settings that it reads, so that several
 * objects can point to one set of values.
 */
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/TweenSession.h"

namespace kavo {

// The duration and ease that `GlowTo` reads are not declared here but come from `TweenSetting`.
class MainBuildingMouseEffectConfig : public TweenSetting {
    KAVO_DATA
    KAVO_FIELD(qreal, glowFadeNormal)
    KAVO_FIELD(qreal, glowFadeHover, 1)
    KAVO_FIELD(QColor, textColorNormal)
    KAVO_FIELD(QColor, textColorHover)
    KAVO_FIELD(qreal, textScaleNormal, 1)
    KAVO_FIELD(qreal, textScaleHover, 1)
};

/// Makes a building glow while the pointer is over it.
class MainBuildingMouseEffect : public Component {
    KAVO_COMPONENT
    KAVO_REF(Collider, collider)
    KAVO_REF(Picture, glowRenderer)
    KAVO_REF(MainBuildingMouseEffectConfig, config)

private:
    void OnCreated() override;
    // Each enabling heads for the resting glow, whatever opacity the last hover left.
    void OnEnabled() override { GlowTo(config->glowFadeNormal); }
    void GlowTo(qreal opacity);

    TweenSession _session;
};

} // namespace kavo
