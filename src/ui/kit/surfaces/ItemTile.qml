import QtQuick
import Kavo

// A thing that the player owns or wins: its drawing on a small card, with a count.
Plate {
    id: tile

    property alias icon: picture.sprite
    property alias text: count.text
    property bool selected: false
    readonly property alias picture: picture
    readonly property alias label: count

    implicitWidth: 120
    implicitHeight: 120
    radius: Look.cardRadius
    color: selected ? Look.accentLight : Look.paper

    Rectangle {
        anchors { fill: parent; margins: Look.outline }
        visible: tile.selected
        radius: tile.radius - Look.outline
        color: "transparent"
        border { color: Look.accentShade; width: Look.tiny }
    }
    Picture { id: picture; anchors { fill: parent; margins: Look.medium } }
    OutlinedText {
        id: count
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.small }
        align: Qt.AlignRight
        fontSize: Look.labelText
    }
}
