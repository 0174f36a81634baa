import QtQuick
import Kavo

// The round cross on a panel's corner.
TapButton {
    id: button

    objectName: "close"
    implicitWidth: Look.touch
    implicitHeight: Look.touch

    Picture {
        anchors.centerIn: parent
        sprite: "ui/button-close"
        scale: button.pressed ? 0.9 : 1

        Behavior on scale { NumberAnimation { duration: Look.releaseMs; easing.type: Easing.OutBack } }
    }
}
