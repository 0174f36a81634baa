import QtQuick
import Kavo

BaseNavigator {
    ScreenTab { text: "Upgrade"; icon: "icon/energy"; screen: UIId.UpgradeEnergyPopup }
    ScreenTab { text: "Details"; icon: "icon/info"; screen: UIId.EnergyInfoPopup }
}
