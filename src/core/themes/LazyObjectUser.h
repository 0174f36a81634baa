#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Instantiates a template the first time that it is enabled, and afterwards only shows and hides the instance.
class LazyObjectUser : public Component {
    KAVO_COMPONENT
    /// The name of a QML type, which is not even compiled before then.
    KAVO_FIELD(QString, target)
    /// Where the instance goes; unset, the top of the scene.
    KAVO_OPTIONAL_REF(QQuickItem, parentObject)

    void Use();
    void Recall();

private:
    void OnEnabled() override { Use(); }
    void OnDisabled() override { Recall(); }

    QPointer<QQuickItem> _loadedTarget;
};

} // namespace kavo
