/*
 * Spins an item about one axis through its centre: a fixed-step callback advances an angle, and a
 * transform on the item draws it without depth.
 */
#include "ui/motion/Rotate.h"

#include "engine/time/Clock.h"

#include <QMatrix4x4>
#include <QtMath>

namespace kavo {

AxisRotation::AxisRotation(QQuickItem* item) : QQuickTransform(item), _item(item) {
    appendToItem(item);
}

void AxisRotation::SetAngles(QVector3D angles) {
    _angles = angles;
    update();
}

void AxisRotation::applyTo(QMatrix4x4* matrix) const {
    const QVector3D centre(_item->boundingRect().center());
    matrix->translate(centre);
    // Seen head-on, a turn about y only narrows the width by its cosine, and one about x the
    // height. At 60 degrees the side is half as long, and at 180 it is mirrored.
    matrix->scale(std::cos(qDegreesToRadians(_angles.y())), std::cos(qDegreesToRadians(_angles.x())));
    matrix->rotate(-_angles.z(), 0, 0, 1);
    matrix->translate(-centre);
}

void Rotate::StopRotate() {
    // A second stop does nothing, and the null check covers a stop before `OnCreated`.
    if (std::exchange(_spinning, false) && _rotation) {
        _rotation->SetAngles({});
    }
}

void Rotate::OnCreated() {
    _rotation = new AxisRotation(Object());
    Each(FramePhase::FixedStep, &Rotate::Spin);
}

void Rotate::Spin() {
    if (!_spinning) {
        return;
    }
    const bool clockwise = rotateMode == RotateMode::Z && isLefToRightIfRotateModeIsZ;
    QVector3D angles = _rotation->Angles();
    // The mode doubles as the index of the angle, so its values must stay in the order X, Y, Z.
    float& angle = angles[static_cast<int>(rotateMode)];
    // Whole turns are dropped: 359.5 plus 2 becomes 1.5.
    angle = static_cast<float>(std::fmod(angle + (clockwise ? -1 : Clock::FixedStep * speed), 360));
    _rotation->SetAngles(angles);
}

KAVO_REGISTER(RotateMode, Rotate)

} // namespace kavo

#include "moc_Rotate.cpp"
