#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/scene/Component.h"
#include "login/account/AccountRole.h"

namespace kavo {

/// The features that a login mode can be kept from.
// clang-format off
KAVO_ENUM(FeatureId,
    Battle = 10,
    Pve = 20,
    Pvp = 30,
    SelectHero = 40,
    LockReward = 50,
    SetNation = 60,
    Bridge = 1000,
    Deposit = 1010,
    Withdraw = 1020,
    UpdateEnergy = 1030,
    Breeding = 1040,
    Fusion = 1050,
    ChangePassword = 1060,
    ClaimReward = 1070,
    LuckyOrimo = 1080,
    RestoreLevel = 1090,
    Inventory = 1100,
    BuyPvpTicket = 1110,
    PvpSeasonReward = 1120,
    FightPvp = 1130,
    OpenPvpBox = 1140,
    MysteryChest = 1150)
// clang-format on

KAVO_ENUM(FeatureState, ComingSoon = 0, Active = 1, Block = 2)

/// What one login mode may use.
class UseFeaturesPermissionConfig : public SceneData {
    KAVO_DATA
    KAVO_TABLE(FeatureId, FeatureState, featurePermissions)

    FeatureState GetFeatureState(FeatureId featureId) const { return featurePermissions[featureId]; }
};

/// Publishes the permission table of the login mode at every login.
class UseFeaturesPermissionSetter : public Component {
    KAVO_COMPONENT
    KAVO_TABLE(LoginMode, UseFeaturesPermissionConfig*, permissionFeaturesConfigs)

private:
    void OnCreated() override;
    void OnLogin() const;
};

namespace PermissionUseFeature {

/// Null before the first login.
const UseFeaturesPermissionConfig* PublishedTable();
bool CanUse(FeatureId feature);

} // namespace PermissionUseFeature

} // namespace kavo
