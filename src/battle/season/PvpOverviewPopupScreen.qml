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
        spacing: Look.gap

        Well {
            objectName: "season"
            Layout.preferredWidth: 272
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Look.small

            Heading {
                Layout.fillWidth: true
                fontSize: Look.titleText
                align: Qt.AlignHCenter

                PvpCurrentSeasonIndexText {}
            }
            Plate {
                objectName: "season ends in"
                Layout.fillWidth: true
                implicitHeight: 56
                color: Look.night

                Amount {
                    id: ends
                    anchors.centerIn: parent
                    icon: "icon/clock"
                    text: "--d --:--:--"
                    color: Look.light

                    PvpSeasonCountdown { textCountdown: ends.label; unEnablePvpFightSeconds: 3600 }
                }
            }
            RowLayout {
                objectName: "my place"
                spacing: Look.small

                Caption { Layout.fillWidth: true; text: "Your place" }
                LeaderboardMyRankCurrentSeasonImage { image: myMedal; artSet: SharedArt.medals }
                Icon { id: myMedal; objectName: "my medal"; size: 40 }
                Heading { LeaderboardPlayerRankText {} }
            }
            InfoRow {
                id: gold
                objectName: "gold chests"
                name: "Gold chests"
                icon: "chest/gold"

                LeaderboardGoldChestThisSeasonText { text: gold.label }
            }
            InfoRow {
                id: spent
                objectName: "tickets spent"
                name: "Tickets spent"
                icon: "icon/pvp-ticket"

                MyCurrentSeasonPvpTicketExpensedText { text: spent.label }
            }
            InfoRow {
                id: battles
                objectName: "battles"
                name: "Battles"
                icon: "icon/sword"

                PvpPlayerBattleNumberText { text: battles.label; valueFormat: "{0:N0}" }
            }
            InfoRow {
                id: free
                objectName: "free rewards left"
                name: "Free rewards left"
                icon: "icon/gift"

                PvpPlayerNumberFreeRewardText { text: free.label; valueFormat: "{0:N0}" }
            }
            InfoRow {
                id: keys
                objectName: "keys per battle"
                name: "Keys per battle"
                icon: "item/key-gold"

                EarnKeyRewardByPvpBattleText { text: keys.label }
            }
            PvpPlayerCoreView { id: myFigures }
            PvpSelfInfo { coreView: myFigures }
            Item { Layout.fillHeight: true }
            ActionButton {
                objectName: "tickets"
                Layout.fillWidth: true
                icon: "icon/pvp-ticket"
                tone: "primary"

                Heading { id: tickets; color: Look.ink; PlayerPVPTicketText { text: tickets } }
                Icon { size: 32; sprite: "icon/plus" }
                Opens { screen: UIId.BuyPvpTicketPopup }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            spacing: Look.small

            RowLayout {
                spacing: Look.small

                Heading { Layout.fillWidth: true; text: "Leaderboard" }
                // Says what the chest does while a prize waits, and does it too.
                TapButton {
                    id: claim
                    objectName: "claim prize"
                    implicitWidth: 112
                    implicitHeight: 48
                    Node.active: false
                    onClicked: chest.clicked()

                    Pill { anchors.fill: parent; text: "Claim!" }
                }
                IconButton {
                    id: chest
                    objectName: "season chest"
                    implicitWidth: 64
                    implicitHeight: 64
                    tone: "primary"
                    icon: "chest/gold"

                    PvpSeasonRewardChest {
                        button: chest
                        image: chest.picture
                        closeChestSprite: "chest/gold"
                        openChestSprite: "chest/gold-open"
                        claimObjects: [claim]
                        screenRequest: UIRequest { action: UIAction.Switch; uiId: UIId.PvpSeasonPopup; haveAnimation: true }
                        lastSeasonRewardScreenRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpRewardSeasonPopup; haveAnimation: true }
                    }
                }
                Caption { id: cooldown; Layout.preferredWidth: 56; align: Qt.AlignRight }
                IconButton {
                    id: refresh
                    objectName: "refresh"
                    icon: "icon/refresh"
                    implicitWidth: 64
                    implicitHeight: 64

                    LeaderboardRefreshButton {
                        button: refresh
                        text: cooldown
                        image: refresh.picture
                        limitSeconds: 10
                        normalSprite: "icon/refresh"
                        countdownSprite: "icon/hourglass"
                    }
                }
            }
            RowLayout {
                Layout.leftMargin: Look.medium + Look.small
                Layout.rightMargin: Look.medium + Look.medium
                spacing: LeaderboardColumns.spacing

                Caption { Layout.preferredWidth: LeaderboardColumns.rank + LeaderboardColumns.flag + LeaderboardColumns.spacing; text: "Rank" }
                Caption { Layout.fillWidth: true; text: "Player" }
                Icon { Layout.preferredWidth: LeaderboardColumns.chests; size: 32; sprite: "chest/gold"; fit: FitMode.Contain }
                Icon { Layout.preferredWidth: LeaderboardColumns.tickets; size: 32; sprite: "icon/pvp-ticket"; fit: FitMode.Contain }
                Icon { Layout.preferredWidth: LeaderboardColumns.prize; size: 32; sprite: "icon/pebran"; fit: FitMode.Contain }
            }
            ScrollList {
                id: board
                objectName: "leaderboard"
                Layout.fillWidth: true
                Layout.fillHeight: true

                LeaderboardViewer { listScroller: board; leaderboardPvpTemplate: row; noPlayersFoundText: nobody }
                Component { id: row; LeaderboardRow {} }
                EmptyNote { id: nobody; anchors.centerIn: parent; text: "No one has fought this season yet."; Node.active: false }
            }
        }
    }
}
