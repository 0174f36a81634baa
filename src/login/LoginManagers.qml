import QtQuick
import Kavo

// What follows a login: the role's permissions, and the loads that the hall needs.
Item {
    Permissions {}
    ServerResponseToastHandler {}
    LoadingPanelReporter { config: LoadingConfig {} }
    EssentialDataLoader {
        failureRequests: [
            UIRequest { action: UIAction.Close; uiId: UIId.All },
            UIRequest { action: UIAction.Open; uiId: UIId.LoginWindow }
        ]
        openInfoPopup: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup; haveAnimation: true }
        failureInfo: InfoPopupPreset { title: "Loading failed"; titleFontSize: Look.titleText }
    }
}
