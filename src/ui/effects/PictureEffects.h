#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "ui/effects/EffectSettings.h"

namespace kavo {

/// Swaps a picture's sprite when the scene asks.
class SpriteChanger : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_FIELD(QString, spriteTarget)
    KAVO_ACTION(change, Change)

    void Change() { image->SetSprite(spriteTarget); }
};

class IAppearingAnimation {
public:
    virtual ~IAppearingAnimation() = default;
    virtual void PerformingAppearingAnimation() = 0;
};

class IDisappearingAnimation {
public:
    virtual ~IDisappearingAnimation() = default;
    virtual void PerformingDisappearingAnimation() = 0;
};

class ScaleConfig : public TweenSetting {
    KAVO_DATA
    /// The scale from which the object appears, and to which it disappears.
    KAVO_FIELD(qreal, target)
    KAVO_FIELD(bool, isActiveOnEnable)
    KAVO_FIELD(bool, isActiveOnDisable)
};

/// Scales its object in or out when the scene asks.
class AppearingAndDisappearingScaler : public Component, public IAppearingAnimation, public IDisappearingAnimation {
    KAVO_COMPONENT
    KAVO_REF(ScaleConfig, scaleConfig)
    KAVO_ACTION(appear, PerformingAppearingAnimation)
    KAVO_ACTION(disappear, PerformingDisappearingAnimation)

    void PerformingAppearingAnimation() override;
    void PerformingDisappearingAnimation() override;

private:
    void OnCreated() override { _normalScale = Object()->scale(); }
    void ScaleBetween(qreal from, qreal to);

    qreal _normalScale = 1;
};

} // namespace kavo
