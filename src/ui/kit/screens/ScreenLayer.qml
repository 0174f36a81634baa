import QtQuick
import Kavo

// One frame of screens. List them in its braces, from the lowest to the highest.
Item {
    default property alias screens: list.uiConfigs

    anchors.fill: parent

    UIFrame2 { setting: UIFrameSetting { id: list } }
    RequestUIEventListener {}
}
