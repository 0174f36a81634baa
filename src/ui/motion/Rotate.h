#pragma once

#include "engine/scene/Component.h"

#include <QVector3D>

namespace kavo {

/// Turns a flat item about any axis through its centre, seen without perspective.
class AxisRotation : public QQuickTransform {
public:
    explicit AxisRotation(QQuickItem* item);

    /// Degrees about x, y and z; z counts anticlockwise.
    QVector3D Angles() const { return _angles; }
    void SetAngles(QVector3D angles);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    QQuickItem* _item;
    QVector3D _angles;
};

KAVO_ENUM(RotateMode, X, Y, Z)

/// Spins its object while it is enabled.
class Rotate : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(RotateMode, rotateMode, RotateMode::Y)
    /// Clockwise, at one degree per fixed step whatever the speed.
    KAVO_FIELD(bool, isLefToRightIfRotateModeIsZ)
    /// Degrees a second.
    KAVO_FIELD(qreal, speed, 100)
    KAVO_ACTION(start, StartRotate)
    KAVO_ACTION(stop, StopRotate)

    void StartRotate() { _spinning = true; }
    /// Also turns the object back to where it began.
    void StopRotate();

private:
    void OnCreated() override;
    void OnEnabled() override { StartRotate(); }
    void OnDisabled() override { StopRotate(); }
    void Spin();

    AxisRotation* _rotation = nullptr;
    bool _spinning = false;
};

} // namespace kavo
