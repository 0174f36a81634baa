/*
 * Applies the published permission table to buttons and buildings in the scene. The gate and the
 * collider follow each publication and catch up when enabled, while the event component answers
 * only at enabling.
 */
#include "login/permissions/PermissionWidgets.h"

#include "core/events/EventName.h"

namespace kavo {

void PermissionUseFeatureEvent::OnEnabled() {
    if (PermissionUseFeature::CanUse(feature)) {
        emit canUse();
    } else {
        emit canNotUse();
    }
}

void FeatureGate::OnCreated() {
    Listen(EventName::PlayerEvent::UseFeaturesPermission, &FeatureGate::OnFeaturesPermission);
}

void FeatureGate::OnFeaturesPermission() {
    // CanUse also says no while there is no table, so without this test the button would be
    // refused before any login.
    if (PermissionUseFeature::PublishedTable()) {
        button->SetAllowedBy(this, PermissionUseFeature::CanUse(featureId));
    }
}

void AccessFeatureCollider::OnCreated() {
    Listen(EventName::PlayerEvent::UseFeaturesPermission, &AccessFeatureCollider::ApplyPermission);
}

void AccessFeatureCollider::ApplyPermission() {
    if (!PermissionUseFeature::PublishedTable()) {
        return;
    }
    const bool canUse = PermissionUseFeature::CanUse(featureId);
    spriteRenderer->SetColor(canUse ? activeColor : blockColor);
    navigationCollider->canAccess = canUse;
    emit navigationCollider->canAccessChanged();
}

void UseOnlyDevEnviroment::OnCreated() {
    // Nothing in this class lifts the refusal again.
    button->SetAllowedBy(this, false);
    text->SetColor(QColor::fromRgbF(0.6F, 0.6F, 0.6F));
}

KAVO_REGISTER(PermissionUseFeatureEvent, AccessFeatureButton, FeatureGate, AccessFeatureCollider, UseOnlyDevEnviroment)

} // namespace kavo

#include "moc_PermissionWidgets.cpp"
