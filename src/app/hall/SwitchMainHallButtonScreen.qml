import QtQuick
import Kavo

// The way back to the hall, for a window that has no back button of its own and names this screen in its `UIUser`.
BaseScreen {
    IconButton {
        objectName: "back"
        x: Look.margin
        y: Look.medium
        icon: "icon/back"

        Switches { screen: UIId.MainHallWindow }
    }
}
