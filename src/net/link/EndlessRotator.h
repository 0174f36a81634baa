#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Spins its object for as long as it is enabled.
class EndlessRotator : public Component {
    KAVO_COMPONENT
    /// Degrees per second, counter-clockwise.
    KAVO_FIELD(double, speed, -360)

private:
    void OnCreated() override;
};

} // namespace kavo
