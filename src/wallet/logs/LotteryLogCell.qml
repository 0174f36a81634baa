import QtQuick
import QtQuick.Layouts
import Kavo

// One lottery prize of the player's.
Plate {
    LogLotteryCellView { time: time; type: draw; pebranView: view }
    FragmentItemCoreView { id: view }

    RowLayout {
        anchors { fill: parent; margins: Look.medium; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        ItemTile { implicitWidth: 112; implicitHeight: 112; icon: "item/pebran" }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Look.tiny

            Heading { id: draw; Layout.fillWidth: true; fontSize: Look.headingText }
            Heading {
                id: prize
                Layout.fillWidth: true
                fontSize: Look.headingText
                color: Look.gain

                FragmentItemQuantityText { text: prize; textFormat: "+{0:N0} Pebran" }
            }
            Caption { id: time; Layout.fillWidth: true; fontSize: Look.captionText }
        }
    }
}
