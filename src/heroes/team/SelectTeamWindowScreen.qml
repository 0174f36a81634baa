import QtQuick
import QtQuick.Layouts
import Kavo

// The battle team of one mode: a main hero and two supports, picked from the list and saved at each change.
BaseWindow {
    title: "Team"

    UIUser { targets: [UIId.SelectTeamEnvironment, UIId.SelectHeroPanel, UIId.TotalHeroFrame, UIId.HeroListNavigator] }
    ConfigCamera { config: CameraConfig {} }
    HeroSelectSlotInteractableModeEmitter { interactableMode: SelectHeroMode.HeroTeam }
    TeamHeroSelectorWindowController { screenId: ScreenID.SelectHeroTeamWindow }
    BattleHeroesSelectMessageSender {}
    BattleHeroesPresenter {
        heroVisuals: [main.visual, support1.visual, support2.visual]
        presentConfig: HeroesPresentConfig {
            showHeroModelRequests: [
                ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.teamStages[0]); scale: Qt.point(0.72, 0.72); addOrderInLayer: 20 },
                ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.teamStages[1]); scale: Qt.point(0.54, 0.54) },
                ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.teamStages[2]); scale: Qt.point(0.54, 0.54); isFlip: true }
            ]
        }
    }

    Panel {
        x: parent.width - width
        y: Look.heroScreenTop - 100
        width: Look.heroPanelWidth
        height: parent.height - y

        ColumnLayout {
            anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
            spacing: Look.tiny

            SelectButtonGroup { id: modes }
            RowLayout {
                spacing: Look.small

                TabButton {
                    id: pve
                    objectName: "pve tab"
                    Layout.fillWidth: true
                    implicitWidth: 140
                    text: "PvE"
                    selected: pveSelect.isSelect

                    SelectButton { id: pveSelect; button: pve; group: modes }
                }
                TabButton {
                    id: pvp
                    objectName: "pvp tab"
                    Layout.fillWidth: true
                    implicitWidth: 140
                    text: "PvP"
                    selected: pvpSelect.isSelect

                    SelectButton { id: pvpSelect; button: pvp; group: modes }
                }
                SetSelectButtonGroupBattleModeRequester { pveModeButton: pveSelect; pvpModeButton: pvpSelect }
            }
            InfoRow {
                id: power
                objectName: "team power"
                name: "Team power"
                icon: "icon/power"

                HeroTeamPowerText { powerText: power.label }
            }
            InfoRow {
                id: buff
                objectName: "support buff"
                name: "Support buff"
                icon: "icon/heart"

                ActiveReflector { id: buffShown }
                MutualSubHeroesActivator { activeReflector: buffShown }
                MutualSubHeroesText { mutualText: buff.label; textFormat: "+{0:P0}" }
            }
            Caption {
                Layout.fillWidth: true
                fontSize: Look.captionText
                wrap: true
                text: "Suited supports give their whole buff."

                JackpotRewardText {}
            }
            TeamSlotRow { id: main; objectName: "main hero"; role: "Main"; slotIndex: 0 }
            TeamSlotRow { id: support1; objectName: "support 1"; role: "Support 1"; slotIndex: 1 }
            TeamSlotRow { id: support2; objectName: "support 2"; role: "Support 2"; slotIndex: 2 }
            Item { Layout.fillHeight: true }
            ActionButton {
                id: clear
                Layout.fillWidth: true
                text: "Clear team"

                ButtonInteractReflector { id: clearable }
                ClearSelectedHeroTeamButton { clearButton: clear; buttonInteractReflector: clearable }
            }
        }
    }
}
