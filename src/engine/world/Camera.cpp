/*
 * Converts between world units with y upward and canvas pixels with y downward, and lets the first
 * living camera serve as the main one. A change of centre, size or canvas dimensions reaches
 * listeners as one `viewChanged`.
 */
#include "engine/world/Camera.h"

#include "engine/core/Game.h"
#include "engine/scene/Scene.h"

namespace kavo {

Camera::Camera(QQuickItem* parent) : QQuickItem(parent) {
    // The guarded pointer turns null when its camera is destroyed, so the next camera made takes
    // over; while the first lives, later ones leave it in place.
    if (auto& main = PerGame<QPointer<Camera>>(); !main) {
        main = this;
    }
    connect(this, &Camera::viewCenterChanged, this, &Camera::viewChanged);
    connect(this, &Camera::orthographicSizeChanged, this, &Camera::viewChanged);
    connect(Scene::Root(), &QQuickItem::widthChanged, this, &Camera::viewChanged);
    connect(Scene::Root(), &QQuickItem::heightChanged, this, &Camera::viewChanged);
}

Camera* Camera::Main() {
    Camera* main = PerGame<QPointer<Camera>>();
    return main ? main : new Camera(Scene::Root());
}

// At size 5 with the view centred on (0, 0), world (1, 1) lands 72 pixels right of and 72 above
// the canvas centre; at size 2.5, 144.
QPointF Camera::WorldToCanvas(QPointF position) const {
    const QPointF offset = (position - _viewCenter) * PixelsPerUnit * Zoom();
    return Scene::Root()->boundingRect().center() + QPointF(offset.x(), -offset.y());
}

QPointF Camera::CanvasToWorld(QPointF point) const {
    // Must stay the exact inverse of `WorldToCanvas`. `Zoom` is positive for every size, so this
    // never divides by zero.
    const QPointF offset = (point - Scene::Root()->boundingRect().center()) / (PixelsPerUnit * Zoom());
    return _viewCenter + QPointF(offset.x(), -offset.y());
}

QPointF WorldPosition(const QQuickItem* object) {
    // An object's position is in its parent's coordinates, hence the mapping from the parent: the
    // object's own rotation and scale don't shift the result.
    return Camera::Main()->CanvasToWorld(Scene::Root()->mapFromItem(object->parentItem(), object->position()));
}

void SetWorldPosition(QQuickItem* object, QPointF position) {
    object->setPosition(Scene::Root()->mapToItem(object->parentItem(), Camera::Main()->WorldToCanvas(position)));
}

KAVO_REGISTER(Camera)

} // namespace kavo

#include "moc_Camera.cpp"
