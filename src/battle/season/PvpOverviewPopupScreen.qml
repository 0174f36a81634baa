import QtQuick
import QtQuick.Layouts
import Kavo

// The PvP season: when it ends, where the player stands, and the leaderboard.
NavigatorPage {
    title: "PvP Season"
    navigator: UIId.ArenaNavigator

    PvpContestDetailHandler {}

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.margin

        Well {
            objectName: "season"
            Layout.preferredWidth: 300
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Look.small

            Heading {
                Layout.fillWidth: true
                fontSize: Look.titleText
                align: Qt.AlignHCenter

                PvpCurrentSeasonIndexText {}
            }
            InfoRow {
                id: ends
                objectName: "season ends in"
                name: "Ends in"
                icon: "icon/clock"
                text: "--d --:--:--"

                PvpSeasonCountdown { textCountdown: ends.label; unEnablePvpFightSeconds: 3600 }
            }
            InfoRow {
                id: spent
                objectName: "tickets spent"
                name: "Tickets spent"
                icon: "icon/pvp-ticket"

                MyCurrentSeasonPvpTicketExpensedText { text: spent.label }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
