import QtQuick
import Kavo

// A card of the box grid: a box, or a number of packs.
InventoryCell {
    id: card

    readonly property alias view: view

    component BoxName: Caption {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.tiny; bottomMargin: Look.small }
        height: 52
        wrap: true
        align: Qt.AlignHCenter
        fontSize: Look.captionText
        color: Look.ink
    }

    BoxItemCoreView { id: view }
    BoxItemEmitSelectEventButton { button: card }
    BoxItemCoreViewActiveSetter {}

    Item {
        anchors.fill: parent

        BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Box }

        Picture {
            x: (parent.width - width) / 2
            y: Look.small
            width: 96
            height: 96

            BoxItemImage { artSet: ItemArt.boxes }
        }
        BoxName { BoxItemNameText { textFormat: "{0} Box" } }
    }
    Item {
        anchors.fill: parent

        BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Pack }

        Picture {
            id: pack
            x: (parent.width - width) / 2
            y: Look.small
            width: 96
            height: 96

            BoxItemImage { artSet: ItemArt.packs }
        }
        OutlinedText {
            anchors { right: parent.right; rightMargin: Look.small; top: pack.bottom; topMargin: -30 }
            align: Qt.AlignRight
            fontSize: Look.labelText

            BoxItemCountText { textFormat: "x{0:N0}" }
        }
        BoxName { BoxItemNameText { textFormat: "{0} Pack" } }
    }
    InventoryHighlight { BoxItemActiveBySelect {} }
}
