import QtQuick
import QtQuick.Layouts
import Kavo

// A card's face: its colour band, its number, and as many pips as the number.
Item {
    id: card

    property int cardNumber: 0
    readonly property alias face: face
    readonly property alias number: number
    readonly property alias turn: turn
    readonly property bool showsBack: face.sprite === "battle/card-back"

    width: 116
    height: 156
    transform: Scale { id: turn; origin.x: card.width / 2 }

    Picture { id: face; anchors.fill: parent; sprite: "ui/card-low" }
    OutlinedText { id: number; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } fontSize: Look.hugeText; text: ""; visible: !card.showsBack }
    GridLayout {
        visible: !card.showsBack
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        columns: 5
        rowSpacing: 3
        columnSpacing: 3

        Repeater {
            // The highest card has ten pips, whatever number a server sends.
            model: Math.min(10, Math.max(0, parseInt(number.text) || 0))

            Picture { Layout.preferredWidth: 14; Layout.preferredHeight: 14; sprite: "ui/pip" }
        }
    }
}
