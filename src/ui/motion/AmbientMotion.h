#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kavo {

/// Moves a world layer with a share of the camera's movement, so that it seems far away.
class ParallaxLayer : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(qreal, multiplier)
    KAVO_FIELD(bool, horizontalOnly, true)

private:
    void OnStarted() override;
    void Follow();

    QPointF _cameraStart;
    QPointF _start;
};

/// Bobs its object down and up while it is enabled.
class FloatingObject : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isFloating, true)
    /// In world units.
    KAVO_FIELD(qreal, distanceFloating, 0.2)
    KAVO_FIELD(double, durationFloating, 1.25)
    KAVO_FIELD(Ease, easeFloating, Ease::InOutSine)

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void FloatBy(qreal pixels);

    bool _isAllowHovering = false;
    qreal _startY = 0;
    Tween _tween;
};

KAVO_ENUM(DirectionType, LeftToRight, RightToLeft)

/// Drifts a picture across the world, once or again and again.
class MoveToPositionXMotion : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, objectImage)
    KAVO_FIELD(DirectionType, directionType)
    KAVO_FIELD(double, duration)
    KAVO_FIELD(bool, isRepeat)
    /// In units from the origin of the picture's layer.
    KAVO_FIELD(qreal, leftPoint)
    KAVO_FIELD(qreal, rightPoint)

    void StartMotion(DirectionType direction);
    void StopMotion();

private:
    void OnEnabled() override { StartMotion(directionType); }
    void OnDisabled() override { StopMotion(); }
    void StartPass(int secondsOfDay);

    std::optional<qreal> _startX;
    DirectionType _direction = DirectionType::LeftToRight;
    bool _isUpdated = false;
    Tween _pass;
};

/// Marks an object that moves back and forth by other means.
class MoveRepeatObject : public Component {
    KAVO_COMPONENT
};

} // namespace kavo
