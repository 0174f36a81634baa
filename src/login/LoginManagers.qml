import QtQuick
import Kavo

// What follows a login: the role's permissions, and the loads that the hall needs.
Item {
    Permissions {}
    ServerResponseToastHandler {}
    // The bar fills and the cover falls within a second of the last load: the player has waited for the server enough.
    LoadingPanelReporter { config: LoadingConfig { mainHallDelay: 0.35; coverDelay: 0.25 } }
    EssentialDataLoader {
        failureRequests: [
            UIRequest { action: UIAction.Close; uiId: UIId.All },
            UIRequest { action: UIAction.Open; uiId: UIId.LoginWindow }
        ]
        openInfoPopup: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup; haveAnimation: true }
        failureInfo: InfoPopupPreset { title: "Loading failed"; titleFontSize: Look.titleText }
    }
}
