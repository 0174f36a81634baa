/*
 * Plays scale animations between an object's own scale, recorded at creation, and the configured
 * target. Each direction does nothing unless its flag is set.
 */
#include "ui/effects/PictureEffects.h"

#include "engine/tween/Tweens.h"

namespace kavo {

void AppearingAndDisappearingScaler::PerformingAppearingAnimation() {
    if (scaleConfig->isActiveOnEnable) {
        ScaleBetween(scaleConfig->target, _normalScale);
    }
}

void AppearingAndDisappearingScaler::PerformingDisappearingAnimation() {
    if (scaleConfig->isActiveOnDisable) {
        ScaleBetween(_normalScale, scaleConfig->target);
    }
}

void AppearingAndDisappearingScaler::ScaleBetween(qreal from, qreal to) {
    // Set the starting scale first, so that the motion begins there whatever the object's present
    // scale.
    Object()->setScale(from);
    Tweens::Scale(Object(), to, scaleConfig->duration).SetEase(scaleConfig->ease);
}

KAVO_REGISTER(SpriteChanger, ScaleConfig, AppearingAndDisappearingScaler)

} // namespace kavo

#include "moc_PictureEffects.cpp"
