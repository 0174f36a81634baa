import QtQuick
import QtQuick.Layouts
import Kavo

// A row of the leaderboard: rank, flag, address, gold chests, tickets spent and the prize that the rank would win.
Plate {
    id: row

    implicitHeight: 56

    LeaderboardPvpCoreView { id: view }
    LeaderboardCellView { leaderboardPvpCoreView: view }
    LeaderboardPvpRank { text: number; highRankImage: medal; artSet: SharedArt.medals; defaultString: "" }
    LeaderboardPlayerNationImage { image: flag; nationConfig: Nations }
    LeaderboardPvpAddressText { text: address; formatConfig: PlayerAddressFormatConfig {} }
    LeaderboardPvpEarnKeyText { text: chests.label; defaultString: "-" }
    LeaderboardCurrentSeasonPvpTicketExpensedText { text: tickets.label }
    LeaderboardPvpPebranRewardText { text: prize.label }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.small; rightMargin: Look.medium }
        spacing: LeaderboardColumns.spacing

        Item {
            Layout.preferredWidth: LeaderboardColumns.rank
            Layout.fillHeight: true

            Icon { id: medal; anchors.centerIn: parent; size: 40 }
            Heading { id: number; anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText }
        }
        Heading { id: flag; Layout.preferredWidth: LeaderboardColumns.flag; fontSize: Look.labelText }
        Heading { id: address; Layout.fillWidth: true; fontSize: Look.captionText }
        Amount { id: chests; Layout.preferredWidth: LeaderboardColumns.chests; size: Look.captionText }
        Amount { id: tickets; Layout.preferredWidth: LeaderboardColumns.tickets; size: Look.captionText }
        Amount { id: prize; Layout.preferredWidth: LeaderboardColumns.prize; size: Look.captionText }
    }
}
