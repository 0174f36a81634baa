#pragma once

#include "engine/tween/Tween.h"
#include "ui/flow/UIObject.h"
#include "ui/motion/CameraPresets.h"

namespace kavo {

/// Zooms in on the main hall the first time that it opens after a login. Whether it has is kept with the login, since
/// a closed hall may be let go and made afresh.
class TweenCameraFirstLogin : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIObject, mainHallWindow)
    KAVO_FIELD(qreal, startLenSize, 6)
    KAVO_FIELD(qreal, endLenSize, 5)
    KAVO_FIELD(double, duration, 0.85)
    KAVO_FIELD(Ease, ease, Ease::InQuad)
    KAVO_REF(ConfigCamera, cameraConfig)

    int ExecutionOrder() const override { return 100; }

signals:
    void completed();

private:
    void OnCreated() override;
    void OnEnabled() override { Zoom(); }
    void OnDisabled() override;
    void Zoom();

    Tween _zoom;
};

} // namespace kavo
