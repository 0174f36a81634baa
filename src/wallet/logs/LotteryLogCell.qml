import QtQuick
import QtQuick.Layouts
import Kavo

// One lottery prize of the player's.
Plate {
    LogLotteryCellView { time: time; type: draw; pebranView: view }

    RowLayout {
        anchors { fill: parent; margins: Look.medium; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        ItemTile {
            id: prize
            implicitWidth: 112
            implicitHeight: 112
            icon: "item/pebran"

            FragmentItemCoreView { id: view }
            FragmentItemQuantityText { text: prize.label; textFormat: "x{0:N0}" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Look.small

            Heading { id: draw; fontSize: Look.headingText }
            Caption { id: time; fontSize: Look.captionText }
        }
        Icon { size: 88; sprite: "lottery/jackpot"; visible: draw.text === "Jackpot" }
    }
}
