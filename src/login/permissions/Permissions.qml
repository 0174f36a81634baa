import QtQuick
import Kavo

// What each way of logging in may do. The slave role plays, but spends and moves no tokens and changes no password.
Item {
    UseFeaturesPermissionConfig {
        id: owner
        featurePermissions: ({ defaultValue: FeatureState.Active })
    }
    UseFeaturesPermissionConfig {
        id: playOnly
        featurePermissions: ({
            customPairs: [
                FeatureId.Battle, FeatureId.Pve, FeatureId.Pvp, FeatureId.FightPvp, FeatureId.SelectHero,
                FeatureId.SetNation, FeatureId.Inventory, FeatureId.LockReward, FeatureId.ClaimReward,
                FeatureId.PvpSeasonReward, FeatureId.OpenPvpBox
            ].map(feature => [feature, FeatureState.Active]),
            defaultValue: FeatureState.Block
        })
    }
    UseFeaturesPermissionSetter {
        permissionFeaturesConfigs: ({
            customPairs: [[LoginMode.MetaMask, owner], [LoginMode.Master, owner]],
            defaultValue: playOnly
        })
    }
}
