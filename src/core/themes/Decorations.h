#pragma once

#include "core/startup/Singleton.h"
#include "core/themes/Theme.h"

namespace kavo {

/// Sits on the root of a decoration and says which it is.
class DecoObject : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(DecoObjectId, decoObjectId)
};

/// Shows the decorations that the current theme lists.
class ResourcesManager : public Singleton<ResourcesManager> {
    KAVO_COMPONENT
    KAVO_LIST(QQmlComponent, decoTemplates)

private:
    void OnCreated() override;
    void OnChaneTheme();

    QList<DecoObject*> s_decoInstances;
};

/// Shows the one decoration that a `DecorUser` asked for last.
class DecorPool : public Component {
    KAVO_COMPONENT
    KAVO_LIST(QQmlComponent, decoObjects)

private:
    void OnDecorSelect();
    void OnCreated() override;

    QList<DecoObject*> _decoObjects;
};

/// Has its decoration shown while it is enabled.
class DecorUser : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(DecoObjectId, decorID)

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace kavo
