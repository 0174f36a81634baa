#include "ui/motion/ObjectMotion.h"

#include "engine/tween/Tweens.h"

namespace kavo {

Routine ObjectMotion::Slide(const MotionConfig* motion) {
    co_await Seconds(motion->delay);
    const auto placeOf = [this](const QQuickItem* marker) { return marker->mapToItem(motionObject->parentItem(), {0, 0}); };
    motionObject->setPosition(placeOf(motion->positionTransformStart));
    Tweens::Move(motionObject, placeOf(motion->positionTransformTarget), motion->duration).SetEase(motion->ease);
}

void Motion::GoTo(qreal value) {
    Tweens::Fade(canvasGroup, value, duration).SetEase(easeType);
    Tweens::Scale(canvasGroup, value, duration).SetEase(easeType);
}

KAVO_REGISTER(MotionConfig, ObjectMotion, ObjectMotionsHandler, Motion)

} // namespace kavo

#include "moc_ObjectMotion.cpp"
