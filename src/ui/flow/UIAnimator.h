#pragma once

#include "engine/animation/Rig.h"

namespace kavo {

/// The triggers of a screen's three looks.
class UIAnimationNames : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, byDefault, "default")
    KAVO_FIELD(QString, open, "open")
    KAVO_FIELD(QString, close, "close")
};

/// How a kind of screen comes and goes.
class UIAnimatorConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(UIAnimationNames, animationName)
    /// Seconds for which a screen stays after its closing animation has begun.
    KAVO_FIELD(double, delayClose)
};

/// Plays its screen's opening and closing on the animator beside it.
class UIAnimator : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIAnimatorConfig, config)
    KAVO_REF(TriggerAnimator, animator)

public:
    void OnlyOpen() const { animator->SetTrigger(config->animationName->byDefault); }
    void Open() const { animator->SetTrigger(config->animationName->open); }
    void Close() const { animator->SetTrigger(config->animationName->close); }
};

} // namespace kavo
