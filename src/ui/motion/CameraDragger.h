#pragma once

#include "engine/input/PointerArea.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kavo {

/// How far and how softly a drag moves the camera.
class CameraDragConfig : public SceneData {
    KAVO_DATA
    /// World units per pixel dragged.
    KAVO_FIELD(qreal, speed, 0.5)
    KAVO_FIELD(qreal, boundX, 0.7)
    KAVO_FIELD(qreal, boundY, 0.4)
    KAVO_FIELD(double, duration, 1)
    KAVO_FIELD(Ease, ease, Ease::InOutQuint)
};

/// Lets the player pull the camera a short way.
class CameraDragger : public Component {
    KAVO_COMPONENT
    KAVO_REF(DragSurface, surface)
    KAVO_REF(CameraDragConfig, dragConfig)

    enum class Position { X, Y };

private:
    void OnCreated() override;
    void OnDisabled() override { _tween.Kill(); }
    void Drag(QPointF point);

    QPointF _dragStart;
    Tween _tween;
};

} // namespace kavo
