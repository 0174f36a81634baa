#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// While enabled, shows the server's refusal of any of its commands as a toast.
class RefusalToast : public Component {
    KAVO_COMPONENT
    /// Ids of commands whose refusal nothing else shows.
    KAVO_FIELD(QStringList, commands)

private:
    void OnEnabled() override;
};

} // namespace kavo
