#pragma once

#include "engine/world/Camera.h"

namespace kavo {

/// A layer seen through the main camera. Its children are placed in design pixels from the world's origin, which is
/// mid-screen while the camera rests. Any object that starts at the canvas's corner can hold one; all layers share
/// the same coordinates and are drawn in tree order.
class World : public QQuickItem {
    KAVO_COMPONENT

protected:
    void componentComplete() override;

private:
    void FollowCamera();
};

} // namespace kavo
