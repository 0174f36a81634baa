import QtQuick
import QtQuick.Layouts
import Kavo

// One PvP battle of the log.
Plate {
    LogPvpCellView { timeText: time; roomText: room.label; resultText: result; pvpTotalRewardFrame: rewards.frame }

    ColumnLayout {
        anchors { fill: parent; margins: Look.medium; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.small

        RowLayout {
            spacing: Look.gap

            Caption { id: time; Layout.fillWidth: true; fontSize: Look.captionText }
            Amount { id: room; icon: "icon/pvp-ticket"; size: Look.labelText }
            Heading { id: result; Layout.preferredWidth: 80; align: Qt.AlignRight; fontSize: Look.labelText }
        }
        PvpRewardTotals { id: rewards; tileSize: 92; spacing: Look.small }
    }
}
