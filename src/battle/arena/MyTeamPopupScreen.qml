import QtQuick
import QtQuick.Layouts
import Kavo

// The ways into a battle: the boss with the PvE team, or a PvP room against another player.
NavigatorPage {
    title: "Battle"
    navigator: UIId.ArenaNavigator

    // The PvE team is what the bot is fought with.
    GetHeroListEventHandler { gameMode: BattleMode.PvE }
    BattleHeroesPresenter { heroVisuals: [main.visual, support1.visual, support2.visual]; presentConfig: HeroesPresentConfig {} }
    PvpContestDetailHandler {}
    ChooseBattleModePopupController { screenId: ScreenID.ChooseBattleModePopup }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        Well {
            objectName: "boss battle"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            spacing: Look.small

            Heading { Layout.alignment: Qt.AlignHCenter; text: "Boss battle" }
            Sentence { Layout.fillWidth: true; wrap: true; align: Qt.AlignHCenter; text: "Fight the boss beside the arena's bot." }
            RowLayout {
                objectName: "team"
                Layout.alignment: Qt.AlignHCenter
                spacing: Look.small

                HeroPortrait { id: support1; size: 80 }
                HeroPortrait { id: main; size: 112 }
                HeroPortrait { id: support2; size: 80 }
            }
            ActionButton {
                objectName: "team"
                Layout.alignment: Qt.AlignHCenter
                text: "Team"
                icon: "icon/team"

                // The arena lies over the windows, so it goes, as it does when a battle wants a team.
                Closes { screen: UIId.ArenaNavigator; animated: false }
                Closes { screen: UIId.MyTeamPopup; animated: false }
                Switches { screen: UIId.SelectTeamWindow }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Look.small

                IconButton {
                    objectName: "pve rewards"
                    icon: "icon/gift"

                    Opens { screen: UIId.PveRewardInfoPopup }
                }
                ActionButton {
                    objectName: "fight boss"
                    tone: "primary"
                    text: "Fight"
                    icon: "icon/sword"

                    SetBattleModeButton { battleMode: BattleMode.PvE }
                    PlayPveButton {}
                }
            }
        }
        Well {
            objectName: "pvp battle"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            spacing: Look.small

            Heading { Layout.alignment: Qt.AlignHCenter; text: "PvP room" }
            Caption {
                Layout.fillWidth: true
                wrap: true
                align: Qt.AlignHCenter
                text: "The room's fee is staked on the battle."

                HideWhenArenaResponse {}
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Look.small

                IconButton { id: back; objectName: "previous room"; icon: "icon/back" }
                Picture { id: roomArt; objectName: "room"; Layout.preferredWidth: 88; Layout.preferredHeight: 88; sprite: "battle/room-1" }
                IconButton { id: next; objectName: "next room"; icon: "icon/arrow-right" }
            }
            Heading { id: roomName; objectName: "room name"; Layout.alignment: Qt.AlignHCenter; fontSize: Look.labelText }
            SelectRoomPanel {
                ticketBasedRooms: [0, 1, 5, 10, 20]
                roomDefault: 0
                roomNames: { "customPairs": [[0, "Free room"], [1, "1 ticket"], [5, "5 tickets"], [10, "10 tickets"], [20, "20 tickets"]], "defaultValue": "Room" }
                roomNameText: roomName
                nextRoomButton: next
                backRoomButton: back
                onRoomShown: (index) => roomArt.sprite = `battle/room-${index + 1}`
            }
            InfoRow { id: tickets; objectName: "tickets"; name: "Your tickets"; icon: "icon/pvp-ticket"; PlayerPVPTicketText { text: tickets.label } }
            InfoRow { id: gold; objectName: "gold chests"; name: "Gold chests"; icon: "chest/gold"; PlayerGoldChestText { text: gold.label } }
            InfoRow { id: ends; objectName: "season ends"; name: "Season ends"; icon: "icon/clock"; PvpSeasonCountdown { textCountdown: ends.label; unEnablePvpFightSeconds: 3600 } }
            Item { Layout.fillHeight: true }
            ActionButton {
                objectName: "fight player"
                Layout.alignment: Qt.AlignHCenter
                tone: "primary"
                text: "Find a rival"

                Icon {
                    id: sword
                    objectName: "fight sword"
                    sprite: "icon/sword"

                    Timeline {
                        autoPlay: "swing"

                        Clip {
                            name: "swing"
                            Keyframes { target: sword; property: "rotation"; keys: [[0, 0], [0.16, -20, Easing.OutQuad], [0.25, 50, Easing.InQuad], [0.51, 0, Easing.OutBack], [1.6, 0]] }
                        }
                    }
                }
                FightButtonEnableByPvpTicketBalance { animatedGraphic: sword; enableColor: "white"; unEnableColor: Look.disabled }
                SetBattleModeButton { battleMode: BattleMode.PvP }
                PlayPvPButton {}
            }
        }
    }
}
