#include "ui/motion/TweenCameraFirstLogin.h"

#include "core/player/PerLogin.h"
#include "engine/tween/Tweens.h"

namespace kavo {
namespace {

struct HallZoomed {
    bool done = false;
};

} // namespace

void TweenCameraFirstLogin::OnCreated() {
    // A hall that is closed zooms when it is enabled, after its own camera preset has been applied.
    On(mainHallWindow, &UIObject::opening, [this] {
        if (IsActiveAndEnabled()) {
            Zoom();
        }
    });
}

void TweenCameraFirstLogin::OnDisabled() {
    _zoom.Kill();
    cameraConfig->ResetConfig();
}

void TweenCameraFirstLogin::Zoom() {
    if (std::exchange(PerLogin<HallZoomed>().done, true)) {
        return;
    }
    Camera::Main()->SetOrthographicSize(startLenSize);
    _zoom = Tweens::CameraSize(Camera::Main(), endLenSize, duration).SetEase(ease);
    _zoom.OnComplete(this, [this] { emit completed(); });
}

KAVO_REGISTER(TweenCameraFirstLogin)

} // namespace kavo

#include "moc_TweenCameraFirstLogin.cpp"
