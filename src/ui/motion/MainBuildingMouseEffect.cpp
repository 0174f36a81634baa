/*
 * Fades a glow picture to one opacity when the pointer enters a collider and to another when it
 * leaves.
 */
#include "ui/motion/MainBuildingMouseEffect.h"

#include "engine/tween/Tweens.h"

namespace kavo {

void MainBuildingMouseEffect::OnCreated() {
    On(collider, &Collider::pointerEntered, [this] { GlowTo(config->glowFadeHover); });
    On(collider, &Collider::pointerExited, [this] { GlowTo(config->glowFadeNormal); });
}

// Hovering and enabling both come through here, so they share one session, duration and ease.
void MainBuildingMouseEffect::GlowTo(qreal opacity) {
    _session.Replace({Tweens::Fade(glowRenderer, opacity, config->duration).SetEase(config->ease)});
}

KAVO_REGISTER(MainBuildingMouseEffectConfig, MainBuildingMouseEffect)

} // namespace kavo

#include "moc_MainBuildingMouseEffect.cpp"
