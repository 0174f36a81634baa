#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Has the scenes that are opened by name soon after it loaded on the loader's thread, while the main thread makes
/// what follows it, so that their first opening finds them ready.
class ScenePrefetch : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QStringList, scenes)

private:
    void OnCreated() override;
};

} // namespace kavo
