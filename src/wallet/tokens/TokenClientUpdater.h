#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Keeps the Pebran balance in step with every command whose good reply changes it.
class TokenClientUpdater : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;

    template <class Service>
    void Follow();
};

} // namespace kavo
