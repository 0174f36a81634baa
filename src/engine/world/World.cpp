/*
 * Keeps a layer's position and scale matched to the main camera, once on completion and again at
 * each `viewChanged`.
 */
#include "engine/world/World.h"

namespace kavo {

void World::componentComplete() {
    QQuickItem::componentComplete();
    connect(Camera::Main(), &Camera::viewChanged, this, &World::FollowCamera);
    // The signal reports only later changes, so the present view is applied here.
    FollowCamera();
}

void World::FollowCamera() {
    setPosition(Camera::Main()->WorldToCanvas({0, 0}));
    setScale(Camera::Main()->Zoom());
}

KAVO_REGISTER(World)

} // namespace kavo

#include "moc_World.cpp"
