#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Switches the client's own event services on.
class ServiceActivator : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

} // namespace kavo
