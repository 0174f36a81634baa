import Kavo

// What each kind of locked reward is called.
LockRewardSourceDescriptionLocalizeConfig {
    config: ({
        customPairs: [["PVE", "PvE battle"], ["PVP_SEASON", "PvP season prize"], ["LOTTERY", "Lottery prize"]],
        defaultValue: "Reward"
    })
}
