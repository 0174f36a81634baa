#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Opens the link shortly after the start.
class NetworkConnector : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(double, delay, 1)

private:
    void OnStarted() override;
};

} // namespace kavo
