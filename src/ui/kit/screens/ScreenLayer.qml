import QtQuick
import Kavo

// One frame of screens. List them in its braces, from the lowest to the highest.
Item {
    default property alias screens: list.uiConfigs
    /// How many closed screens stay made, those opened last; the others are made again when they open.
    property alias keepClosed: frame.keepClosed

    anchors.fill: parent

    UIFrame2 { id: frame; setting: UIFrameSetting { id: list } }
    RequestUIEventListener {}
}
