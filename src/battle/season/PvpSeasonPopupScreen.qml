import QtQuick
import QtQuick.Layouts
import Kavo

// What each rank wins this season, from the pool of the tickets spent so far.
NavigatorPage {
    id: page

    component PrizeRow: Plate {
        readonly property alias rankLabel: ranks
        property alias medal: medal.sprite
        readonly property alias prize: prize.label

        Layout.fillWidth: true
        implicitHeight: 50

        RowLayout {
            anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
            spacing: Look.medium

            Icon { id: medal; size: 40 }
            Heading { id: ranks; Layout.fillWidth: true; fontSize: Look.labelText }
            Amount { id: prize; icon: "icon/pebran" }
        }
    }

    title: "Season Prizes"
    navigator: UIId.ArenaNavigator

    PvpSeasonRewardInfo {
        totalSpendTicketText: pool.label
        rewardTexts: [first.prize, second.prize, third.prize, fourth.prize, fifth.prize, sixth.prize]
        rankTexts: [first.rankLabel, second.rankLabel, third.rankLabel, fourth.rankLabel, fifth.rankLabel, sixth.rankLabel]
    }

    InfoRow { id: pool; objectName: "tickets in the pool"; name: "Tickets spent by all players this season"; icon: "icon/pvp-ticket" }
    Well {
        objectName: "prizes"
        Layout.fillHeight: true
        spacing: Look.small

        PrizeRow { id: first; medal: "icon/medal-1" }
        PrizeRow { id: second; medal: "icon/medal-2" }
        PrizeRow { id: third; medal: "icon/medal-3" }
        PrizeRow { id: fourth }
        PrizeRow { id: fifth }
        PrizeRow { id: sixth }
    }
    Caption { Layout.fillWidth: true; align: Qt.AlignHCenter; text: "Each player of a row wins its prize in Pebran." }
}
