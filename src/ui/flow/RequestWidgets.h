#pragma once

#include "engine/widgets/Controls.h"
#include "ui/flow/UIObject.h"

namespace kavo {

/// Sends its request when its button is clicked.
class RequestUIButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(UIRequestAsset, request)

private:
    void OnCreated() override;
};

/// Sends its request when its button is clicked, with a data asset for the screen, as a `SceneData*`.
class RequestUIAssetDataButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(UIRequestAsset, request)
    KAVO_REF(SceneData, data)

private:
    void OnCreated() override;
};

/// Sends its request when its collider is tapped. Whatever covers the collider takes the tap instead.
class RequestUICollider : public Component {
    KAVO_COMPONENT
    KAVO_REF(Collider, collider)
    KAVO_FIELD(bool, canAccess, true)
    KAVO_REF(UIRequestAsset, request)

signals:
    /// A click sent the request.
    void sent();
    /// A click found the way shut.
    void refused();

private:
    void OnCreated() override;
};

/// Tells the scene when one screen opens or closes, for instance to highlight its tab.
class SelectedUIEventor : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(UIId, target)
    KAVO_STATE(bool, isSelecting, IsSelecting)

signals:
    void selected();
    void normal();

private:
    void OnEnabled() override;
    void Check();
};

/// Opens or closes a screen directly, without a request.
class ActiveUIButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(UIObject, ui)
    KAVO_FIELD(bool, isActive, true)
    KAVO_FIELD(bool, haveAnimation, true)

private:
    void OnCreated() override;
};

} // namespace kavo
