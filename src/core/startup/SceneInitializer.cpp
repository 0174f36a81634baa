/*
 * Puts the main camera on the bus, then goes through the groups in order and instantiates their
 * templates under this component's object.
 */
#include "core/startup/SceneInitializer.h"

#include "core/events/EventName.h"

namespace kavo {

void SceneInitializer::OnCreated() {
    // Set before the loop, so that the objects created below can already find the camera.
    Bus::SetData(EventName::CameraEvent::MAIN_CAMERA, mainCamera);
    for (const InitializedObjectGroup* group : std::as_const(initializedObjectGroups)) {
        if (!group->isInstantiateOnAwake) {
            continue;
        }
        for (QQmlComponent* source : group->objectsToInstantiate) {
            Scene::Instantiate(source, Object(), group->isActiveAfterInstantiate);
        }
    }
}

KAVO_REGISTER(InitializedObjectGroup, SceneInitializer)

} // namespace kavo

#include "moc_SceneInitializer.cpp"
