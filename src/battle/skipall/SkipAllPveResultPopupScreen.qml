import QtQuick
import QtQuick.Layouts
import Kavo

// The report of the skipped PvE battles: their totals, the fragments they gave, and each battle.
BasePopup {
    id: popup

    component Total: Plate {
        property alias icon: picture.sprite
        property alias name: caption.text
        readonly property alias label: figure

        Layout.fillWidth: true
        implicitHeight: 96
        color: Look.paper

        ColumnLayout {
            anchors { fill: parent; margins: Look.small }
            spacing: 0

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                spacing: Look.small

                Icon { id: picture; size: 32 }
                Heading { id: figure; fontSize: Look.headingText }
            }
            Caption { id: caption; Layout.alignment: Qt.AlignHCenter; fontSize: Look.captionText }
        }
    }

    title: "Battle Report"
    panelWidth: 960
    buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: popup.close() }

    SkipAllGameReporter {
        totalBattlesText: battles.label
        totalVictoryText: victories.label
        totalLoseText: defeats.label
        totalVeKoText: veko.label
        totalTicketText: tickets.label
        totalExpText: exp.label
        itemFragmentRewardPanel: fragmentPanel
    }
    SkipAllItemFragmentRewardPanel { id: fragmentPanel; list: fragments; fragmentItemCellView: fragmentCell }
    Component { id: fragmentCell; RewardTile {} }

    RowLayout {
        objectName: "report totals"
        spacing: Look.small

        Total { id: battles; name: "Battles"; icon: "icon/sword" }
        Total { id: victories; name: "Victories"; icon: "icon/trophy" }
        Total { id: defeats; name: "Defeats"; icon: "battle/flag-lose" }
        Total { id: exp; name: "Experience"; icon: "icon/exp" }
        Total { id: veko; name: "VeKo"; icon: "icon/veko" }
        Total { id: tickets; name: "PvP tickets"; icon: "icon/pvp-ticket" }
    }
    ScrollList {
        id: fragments
        objectName: "report fragments"
        Layout.fillWidth: true
        Layout.preferredHeight: 124
        horizontal: true
        emptyText: ""
    }
    ScrollList {
        id: history
        objectName: "report battles"
        Layout.fillWidth: true
        Layout.preferredHeight: 204

        SkipAllGameStatisticsView { list: history; skipAllGameHistoryTemplate: row }
        Component { id: row; SkipAllBattleRow {} }
    }
}
