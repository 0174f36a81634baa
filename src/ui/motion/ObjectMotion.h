#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kavo {

/// A slide between the places of two marker objects.
class MotionConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(QQuickItem, positionTransformStart)
    KAVO_REF(QQuickItem, positionTransformTarget)
    KAVO_FIELD(double, delay)
    KAVO_FIELD(double, duration, 1)
    KAVO_FIELD(Ease, ease, Ease::OutQuad)
};

/// Slides an object in or out when the scene asks.
class ObjectMotion : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, motionObject)
    KAVO_REF(MotionConfig, motionConfigShow)
    KAVO_REF(MotionConfig, motionConfigHide)
    KAVO_ACTION(moveToShow, MoveToShow)
    KAVO_ACTION(moveToHide, MoveToHide)

    void MoveToShow() { StartRoutine(Slide(motionConfigShow)); }
    void MoveToHide() { StartRoutine(Slide(motionConfigHide)); }

private:
    Routine Slide(const MotionConfig* motion);
};

/// Starts several slides together.
class ObjectMotionsHandler : public Component {
    KAVO_COMPONENT
    KAVO_LIST(ObjectMotion, objectMotions)
    KAVO_ACTION(show, ShowObjectMotions)
    KAVO_ACTION(hide, HideObjectMotions)

    void ShowObjectMotions() { std::ranges::for_each(objectMotions, &ObjectMotion::MoveToShow); }
    void HideObjectMotions() { std::ranges::for_each(objectMotions, &ObjectMotion::MoveToHide); }
};

/// Takes a group's opacity and scale to one value together.
class Motion : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, canvasGroup)
    KAVO_FIELD(Ease, easeType, Ease::OutQuad)
    KAVO_FIELD(double, duration)
    /// What `Close` goes to.
    KAVO_FIELD(qreal, maxScale)
    /// What `Open` goes to.
    KAVO_FIELD(qreal, minScale)
    KAVO_ACTION(open, Open)
    KAVO_ACTION(close, Close)

    void Open() { GoTo(minScale); }
    void OnlyOpen() {}
    void Close() { GoTo(maxScale); }

private:
    void GoTo(qreal value);
};

} // namespace kavo
