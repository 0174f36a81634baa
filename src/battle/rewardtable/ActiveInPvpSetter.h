#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Shows its object while the battle being shown is PvP, where the scenes keep what only PvP has.
class ActiveInPvpSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, target)

private:
    void OnEnabled() override;
    void UpdateView();
};

} // namespace kavo
