import QtQuick
import Kavo

// A dark capsule of the HUD, with an icon over its left end and a figure. Components write to `label`.
Item {
    property alias icon: picture.sprite
    property alias text: figure.text
    readonly property alias label: figure

    implicitWidth: 164
    implicitHeight: 48

    Picture {
        anchors { fill: parent; leftMargin: picture.visible ? Look.small : 0 }
        sprite: "ui/pill"
        borders: [24, 0, 24, 0]
    }
    Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 52; visible: sprite !== "" }
    HudText {
        id: figure
        anchors { fill: parent; leftMargin: picture.visible ? 56 : 18; rightMargin: 18 }
        align: picture.visible ? Qt.AlignRight : Qt.AlignHCenter
    }
}
