import QtQuick
import QtQuick.Layouts
import Kavo

// The stickers and words that the player can send, in a grid on paper.
Plate {
    id: panel

    width: grid.implicitWidth + 2 * Look.gap
    height: grid.implicitHeight + 2 * Look.gap
    radius: Look.cardRadius

    GridLayout {
        id: grid
        anchors.centerIn: parent
        columns: 5
        rowSpacing: Look.small
        columnSpacing: Look.small
    }
    EmotionInputPanel { content: grid; cellViewTemplate: Component { EmotionCell {} } artSet: BattleArt.emotions }
}
