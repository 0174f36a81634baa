import QtQuick
import Kavo

// A card of the box grid: a box, or a number of packs.
InventoryCell {
    id: card

    readonly property alias view: view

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
        CardName { BoxItemNameText { textFormat: "{0} Box" } }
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
        CardName { BoxItemNameText { textFormat: "{0} Pack" } }
    }
    InventoryHighlight { BoxItemActiveBySelect {} }
}
