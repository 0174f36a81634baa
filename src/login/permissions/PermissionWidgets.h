#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "login/permissions/PermissionUseFeature.h"
#include "ui/flow/RequestWidgets.h"

namespace kavo {

/// Tells the scene, each time it is enabled, whether the player may use a feature.
class PermissionUseFeatureEvent : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(FeatureId, feature)

signals:
    void canUse();
    void canNotUse();

private:
    void OnEnabled() override;
};

/// Says which feature a button leads to.
class AccessFeatureButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_FIELD(FeatureId, featureId)
};

/// Keeps its button unusable while the player may not use the feature, whatever else allows it.
class FeatureGate : public AccessFeatureButton {
    KAVO_COMPONENT

protected:
    void OnFeaturesPermission();

private:
    void OnCreated() override;
    void OnEnabled() override { OnFeaturesPermission(); }
};

/// Greys out and shuts a building whose feature the player may not use.
class AccessFeatureCollider : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(FeatureId, featureId)
    KAVO_REF(Picture, spriteRenderer)
    KAVO_REF(RequestUICollider, navigationCollider)
    KAVO_FIELD(QColor, activeColor, Qt::white)
    KAVO_FIELD(QColor, blockColor, 200, 200, 200, 223)

private:
    void OnCreated() override;
    void OnEnabled() override { ApplyPermission(); }
    void ApplyPermission();
};

/// Switches off, for the whole run, a button that only developers have a use for.
class UseOnlyDevEnviroment : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Label, text)

private:
    void OnCreated() override;
};

} // namespace kavo
