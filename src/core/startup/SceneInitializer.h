#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Camera.h"

namespace kavo {

/// Templates that the scene instantiates together at start-up.
class InitializedObjectGroup : public SceneData {
    KAVO_DATA
    KAVO_LIST(QQmlComponent, objectsToInstantiate)
    KAVO_FIELD(bool, isInstantiateOnAwake, true)
    KAVO_FIELD(bool, isActiveAfterInstantiate)
};

/// Runs first in the scene: publishes the main camera and creates the long-lived objects, in order.
class SceneInitializer : public Component {
    KAVO_COMPONENT
    KAVO_REF(Camera, mainCamera)
    KAVO_LIST(InitializedObjectGroup, initializedObjectGroups)

private:
    void OnCreated() override;
};

} // namespace kavo
