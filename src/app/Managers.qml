import QtQuick
import Kavo

// What works without a screen for the whole run. Those that listen to one event hear it in this order.
Item {
    GameManager {
        selectHeroConfig: HeroSettings.selection
        breedingConfig: HeroSettings.breeding
        elementBuffConfig: HeroSettings.elementBuff
    }
    TimeManager {}
    DelayTimer {}

    // The link
    NetworkApiManager {}
    WebSocketController {}
    NetworkService {}
    ServiceActivator {}
    NetworkConnector {}
    DisconnectHandler {}
    ConnectionMaintainer {}

    LoginManagers {}
    WalletManagers {}
    HeroManagers {}
    SkipAllManagers {}
    BattleManagers {}
    LotteryManagers {}

    // Refusals that nothing else shows
    RefusalToast { commands: ["UPGRADE_ENERGY_CAPACITY"] }
    RefusalToast { commands: ["OPEN_PVP_BOX_REWARD_EARNKEY", "CONVERT_PVP_KEY_TO_REWARD", "OPEN_PVP_BOX_REWARD_LEADERBOARD"] }
    RefusalToast { commands: ["ACTIVE_TREE", "INACTIVE_TREE", "WATERING_TREE", "FERTILIZING_TREE", "RESTORE_DYING_TREE", "HARVEST_TREE_FRUIT"] }
    RefusalToast { commands: ["SELECT_TEAM_HERO"] }
}
