/*
 * Moves scene objects in three ways: along with the camera, up and down, and sideways between two
 * points. The floating motion chains tweens that reverse, while the sideways one waits for a
 * TimeManager event to begin a pass. Both put their object back where it started when they end.
 */
#include "ui/motion/AmbientMotion.h"

#include "core/clock/TimeManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace kavo {

void ParallaxLayer::OnStarted() {
    _cameraStart = Camera::Main()->ViewCenter();
    _start = Object()->position();
    Each(FramePhase::AfterFrame, &ParallaxLayer::Follow);
}

void ParallaxLayer::Follow() {
    // Measured from the stored starts, not added up, so no error builds up. With a multiplier of
    // 0.5, a camera move of (2, 1) shifts the layer by (1, -0.5) units, turned into pixels.
    const QPointF moved = (Camera::Main()->ViewCenter() - _cameraStart) * multiplier * Camera::PixelsPerUnit;
    Object()->setPosition(_start + QPointF(moved.x(), horizontalOnly ? 0 : -moved.y()));
}

void FloatingObject::OnEnabled() {
    _isAllowHovering = isFloating;
    if (_isAllowHovering) {
        _startY = Object()->y();
        FloatBy(distanceFloating * Camera::PixelsPerUnit);
    }
}

void FloatingObject::OnDisabled() {
    // The height is restored only if this enabling stored one, even if isFloating has changed
    // since.
    if (std::exchange(_isAllowHovering, false)) {
        _tween.Kill();
        Object()->setY(_startY);
    }
}

void FloatingObject::FloatBy(qreal pixels) {
    // Targets are relative to _startY: with 10 pixels, the first leg covers 10, and later ones
    // swing 20 between +10 and -10 in the same duration.
    _tween = Tweens::DriftY(Object(), _startY + pixels, durationFloating).SetEase(easeFloating);
    _tween.OnComplete(this, [this, pixels] { FloatBy(-pixels); });
}

void MoveToPositionXMotion::StartMotion(DirectionType direction) {
    StopMotion();
    _startX = objectImage->x();
    _direction = direction;
    _isUpdated = false;
    TimeManager::Instance()->AddEvent(this, &MoveToPositionXMotion::StartPass);
}

void MoveToPositionXMotion::StopMotion() {
    _isUpdated = true;
    _pass.Kill();
    // _startX holds a value only while the motion is started, so a repeated stop moves nothing.
    if (const auto startX = std::exchange(_startX, std::nullopt)) {
        objectImage->setX(*startX);
        TimeManager::Instance()->RemoveEvent(this, &MoveToPositionXMotion::StartPass);
    }
}

void MoveToPositionXMotion::StartPass(int /*secondsOfDay*/) {
    // True means that no pass may begin: one is running, the only one is done, or the motion was
    // stopped.
    if (std::exchange(_isUpdated, true)) {
        return;
    }
    const bool rightward = _direction == DirectionType::LeftToRight;
    const qreal from = (rightward ? leftPoint : rightPoint) * Camera::PixelsPerUnit;
    const qreal to = (rightward ? rightPoint : leftPoint) * Camera::PixelsPerUnit;
    // The first pass leaves from where the image stands; later ones leave from the near end, where
    // completion puts it.
    _pass = Tweens::DriftX(objectImage, to, duration).SetEase(Ease::Linear).OnComplete(this, [this, from] {
        _isUpdated = !isRepeat;
        objectImage->setX(from);
    });
}

KAVO_REGISTER(ParallaxLayer, FloatingObject, DirectionType, MoveToPositionXMotion, MoveRepeatObject)

} // namespace kavo

#include "moc_AmbientMotion.cpp"
