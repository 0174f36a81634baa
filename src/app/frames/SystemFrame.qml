import QtQuick
import Kavo

// What may interrupt any screen.
ScreenLayer {
    z: Look.systemLayer

    // Waiting
    UIConfig { uiId: UIId.DelayResponsePanel; type: UIType.Panel }
    UIConfig { uiId: UIId.LoadingPanel; type: UIType.Panel }

    // Notices
    UIConfig { uiId: UIId.InfoPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.OutdatedVersionPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.DisconnectPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.MaintainPopup; type: UIType.Popup }
    UIConfig { uiId: UIId.ToastPanel; type: UIType.Panel }
}
