import QtQuick
import QtQuick.Layouts
import Kavo

// A drawing in front of slowly turning rays: the illustration of a popup.
Item {
    id: spotlight

    property alias icon: picture.sprite
    property real size: 160
    readonly property alias picture: picture

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: size
    implicitHeight: size

    Icon { anchors.centerIn: parent; size: spotlight.size * 1.25; sprite: "fx/glow" }
    Icon {
        anchors.centerIn: parent
        size: spotlight.size * 1.2
        sprite: "fx/rays"

        Rotate { rotateMode: RotateMode.Z; speed: 15 }
    }
    Icon { id: picture; anchors.centerIn: parent; size: spotlight.size * 0.68 }
}
