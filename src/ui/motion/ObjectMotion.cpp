/*
 * Slides an item between two markers after a delay, and fades and scales a group to a common
 * value.
 */
#include "ui/motion/ObjectMotion.h"

#include "engine/tween/Tweens.h"

namespace kavo {

Routine ObjectMotion::Slide(const MotionConfig* motion) {
    co_await Seconds(motion->delay);
    const QQuickItem* space = motionObject->parentItem();
    // An item's position counts from its parent, so the marker's origin is mapped into that space.
    // This happens after the delay, so a marker that moved meanwhile counts where it is now.
    motionObject->setPosition(motion->positionTransformStart->mapToItem(space, {0, 0}));
    const QPointF target = motion->positionTransformTarget->mapToItem(space, {0, 0});
    Tweens::Move(motionObject, target, motion->duration).SetEase(motion->ease);
}

void Motion::GoTo(qreal value) {
    Tweens::Fade(canvasGroup, value, duration).SetEase(easeType);
    Tweens::Scale(canvasGroup, value, duration).SetEase(easeType);
}

KAVO_REGISTER(MotionConfig, ObjectMotion, ObjectMotionsHandler, Motion)

} // namespace kavo

#include "moc_ObjectMotion.cpp"
