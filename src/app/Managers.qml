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

    // Login
    Permissions {}

    WalletManagers {}
    HeroManagers {}
}
