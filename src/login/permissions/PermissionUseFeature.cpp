/*
 * Publishes the permission table that belongs to the current login mode whenever the login event
 * fires. The bus holds that table as the event's data, and the query functions read it back from
 * there.
 */
#include "login/permissions/PermissionUseFeature.h"

#include "login/account/LoginServerService.h"

namespace kavo {

void UseFeaturesPermissionSetter::OnCreated() {
    Listen(EventName::Server::LoginByMetamask, &UseFeaturesPermissionSetter::OnLogin);
}

void UseFeaturesPermissionSetter::OnLogin() const {
    const UseFeaturesPermissionConfig* table = permissionFeaturesConfigs[LoginServerService::Instance().loginMode];
    Bus::Emit(EventName::PlayerEvent::UseFeaturesPermission, table);
}

const UseFeaturesPermissionConfig* PermissionUseFeature::PublishedTable() {
    return Bus::DataOr<const UseFeaturesPermissionConfig*>(EventName::PlayerEvent::UseFeaturesPermission);
}

// Without a published table nothing may be used, and ComingSoon is refused just as Block is.
bool PermissionUseFeature::CanUse(FeatureId feature) {
    const UseFeaturesPermissionConfig* table = PublishedTable();
    return table && table->GetFeatureState(feature) == FeatureState::Active;
}

KAVO_REGISTER(FeatureId, FeatureState, UseFeaturesPermissionConfig, UseFeaturesPermissionSetter)

} // namespace kavo

#include "moc_PermissionUseFeature.cpp"
