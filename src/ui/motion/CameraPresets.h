#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Camera.h"

namespace kavo {

/// A place and a zoom for the camera.
class CameraConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QPointF, position)
    KAVO_FIELD(qreal, lenSize, Camera::NeutralSize)

    void ApplyTo(Camera* camera) const;
};

/// Asks for its preset while its screen is open.
class ConfigCamera : public Component {
    KAVO_COMPONENT
    KAVO_REF(CameraConfig, config)
    KAVO_FIELD(bool, autoConfig, true)
    KAVO_ACTION(apply, Config)
    KAVO_ACTION(reset, ResetConfig)

    void Config();
    /// Asks for the default preset, whichever screen set the present one.
    void ResetConfig();

    int ExecutionOrder() const override { return -1; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Sits on the camera and applies the presets that screens ask for.
class ConfigableCamera : public Component {
    KAVO_COMPONENT
    KAVO_REF(Camera, camera)
    KAVO_REF(CameraConfig, defaultConfig)

private:
    void OnCreated() override;
};

/// Has a world layer seen through the main camera.
class CanvasUseMainCamera : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, canvas)

private:
    void Validate() override;
};

} // namespace kavo
