#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Passes a bus event on to the scene while it is enabled.
class BusListener : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, eventName)

signals:
    void heard();

private:
    void OnEnabled() override;
};

} // namespace kavo
