import QtQuick
import Kavo

// One thing in a grid of the inventory: its drawing on a card, its name and how many. The whole card is the tap
// target, and `content` shows only while the cell holds something; an `InventoryHighlight` in its braces marks the
// picked one.
TapButton {
    id: cell

    property alias icon: picture.sprite
    readonly property alias picture: picture
    readonly property alias label: count
    readonly property alias nameLabel: name
    readonly property alias backdrop: backdrop
    readonly property alias content: content
    default property alias extra: content.data

    width: Look.bagCardWidth
    // Two rows fit whole above a page's buttons.
    height: 164

    Item {
        id: content
        anchors.fill: parent

        // Behind whatever the card's braces add: a layer there at z -1 lies over the backdrop and under the drawing.
        Plate { z: -2; anchors.fill: parent; radius: Look.cardRadius; color: Look.paper }
        Picture { id: backdrop; z: -1; anchors { fill: parent; margins: Look.outline } borders: [18, 18, 18, 18] }
        Picture { id: picture; x: (parent.width - width) / 2; y: Look.small; width: 96; height: 96 }
        OutlinedText {
            id: count
            anchors { right: parent.right; rightMargin: Look.small; top: picture.bottom; topMargin: -30 }
            align: Qt.AlignRight
            fontSize: Look.labelText
        }
        CardName { id: name }
    }
}
