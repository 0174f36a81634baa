/*
 * Turns pointer drags on a surface into short, eased camera moves, each aimed at a target kept
 * within the configured bounds.
 */
#include "ui/motion/CameraDragger.h"

#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace kavo {

void CameraDragger::OnCreated() {
    On(surface, &DragSurface::pointerDown, [this](QPointF point) { _dragStart = point; });
    On(surface, &DragSurface::dragged, &CameraDragger::Drag);
}

void CameraDragger::Drag(QPointF point) {
    // The exchange keeps the new point and gives back the old one, so each event counts only its
    // own movement. At speed 0.5, one pixel to the right takes the target 0.5 units left.
    const QPointF pull = (point - std::exchange(_dragStart, point)) * dragConfig->speed;
    const QPointF centre = Camera::Main()->ViewCenter();
    // Against the drag; the canvas's y runs down and the world's up.
    const QPointF target(std::clamp(centre.x() - pull.x(), -dragConfig->boundX, dragConfig->boundX),
                         std::clamp(centre.y() + pull.y(), -dragConfig->boundY, dragConfig->boundY));
    // The earlier move ends first, or two tweens would pull the camera at once.
    _tween.Kill();
    _tween = Tweens::MoveCamera(Camera::Main(), target, dragConfig->duration).SetEase(dragConfig->ease);
}

KAVO_REGISTER(CameraDragConfig, CameraDragger)

} // namespace kavo

#include "moc_CameraDragger.cpp"
