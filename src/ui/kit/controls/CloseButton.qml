import QtQuick
import Kavo

// The round cross on a panel's corner.
TapButton {
    objectName: "close"
    implicitWidth: Look.touch
    implicitHeight: Look.touch

    Picture { anchors.centerIn: parent; sprite: "ui/button-close" }
    PressScaleButton { clickButtonConfig: Effects.click }
}
