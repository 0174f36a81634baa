/*
 * Screens send a camera preset over the bus, and the component that holds the camera applies it,
 * or its default when the event carries none.
 */
#include "ui/motion/CameraPresets.h"

#include "engine/world/World.h"

namespace kavo {

namespace {

const QString ConfigCameraEvent = "ConfigCamera";

} // namespace

void CameraConfig::ApplyTo(Camera* camera) const {
    if (camera) {
        camera->SetViewCenter(position);
        camera->SetOrthographicSize(lenSize);
    }
}

void ConfigCamera::Config() {
    Bus::Emit(ConfigCameraEvent, config);
}

// The empty data makes `DataOr` in the listener fall back to `defaultConfig`.
void ConfigCamera::ResetConfig() {
    Bus::Emit(ConfigCameraEvent, {});
}

void ConfigCamera::OnEnabled() {
    if (autoConfig) {
        Config();
    }
}

// With `autoConfig` off, opening or closing the screen sends nothing, and the camera changes only
// through the two actions.
void ConfigCamera::OnDisabled() {
    if (autoConfig) {
        ResetConfig();
    }
}

void ConfigableCamera::OnCreated() {
    // Gives the camera a defined view before the first request is heard.
    defaultConfig->ApplyTo(camera);
    Listen(ConfigCameraEvent, [this] { Bus::DataOr(ConfigCameraEvent, defaultConfig)->ApplyTo(camera); });
}

void CanvasUseMainCamera::Validate() {
    // Every `World` follows the main camera by itself; no other item can.
    if (!qobject_cast<World*>(canvas)) {
        ReportFault(this, "only a World is seen through the camera");
    }
}

KAVO_REGISTER(CameraConfig, ConfigCamera, ConfigableCamera, CanvasUseMainCamera)

} // namespace kavo

#include "moc_CameraPresets.cpp"
