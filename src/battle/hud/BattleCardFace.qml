import QtQuick
import Kavo

// A card's face: its colour band, its number, and as many pips as the number.
Item {
    id: card

    readonly property alias face: face
    readonly property alias number: number
    readonly property alias turn: turn
    readonly property alias pips: pips
    readonly property bool showsBack: face.sprite === "battle/card-back"

    width: 116
    height: 156
    transform: Scale { id: turn; origin.x: card.width / 2 }

    Picture { id: face; anchors.fill: parent; sprite: "ui/card-low" }
    OutlinedText { id: number; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } fontSize: Look.hugeText; text: ""; visible: !card.showsBack }
    Grid {
        visible: !card.showsBack
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        columns: 5
        spacing: 3

        VisualQuantityDisplayer { id: pips; sizeContent: Qt.size(14, 14); contentTemplate: Picture { sprite: "ui/pip" } }
    }
}
