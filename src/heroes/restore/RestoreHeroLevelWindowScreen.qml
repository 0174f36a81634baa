import QtQuick
import QtQuick.Layouts
import Kavo

// Buying back the levels that a hero has lost: how many, with a slider and two steps, and at what price.
BaseWindow {
    title: "Restore"

    UIUser { targets: [UIId.RestoreHeroLevelEnvironment, UIId.SelectHeroPanel, UIId.TotalHeroFrame, UIId.HeroListNavigator] }
    ConfigCamera { config: CameraConfig {} }
    HeroSelectSlotInteractableModeEmitter { interactableMode: SelectHeroMode.RestoreLevels }
    HeroVisual { id: hero }
    RestoreLevelsResponseHandler { id: handler; restoreLevelText: target; restoreLevelsPrice: price; toastDataSet: Toasts }
    RestoreLevelsHeroPresenter {
        hero: hero
        restoreLevelsResponseHandler: handler
        showHeroModelRequest: ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.restoreStage); scale: Qt.point(0.92, 0.92) }
    }

    Panel {
        x: parent.width - width
        y: Look.heroScreenTop - 100
        width: Look.heroPanelWidth
        height: parent.height - y

        ColumnLayout {
            anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
            spacing: Look.medium

            Heading {
                id: name
                Layout.fillWidth: true
                align: Qt.AlignHCenter

                HeroVisualIdText { coreView: hero; text: name; textFormat: "Hero {0}"; defaultString: "Restore levels" }
            }
            PebranPill { Layout.alignment: Qt.AlignHCenter }
            Sentence {
                id: hint
                Layout.fillHeight: true
                color: Look.soft
                text: "Pick a hero who has lost levels, and win them back with Pebran."

                HeroVisualActiveSetter { coreView: hero; activeDefault: true; activeWhenUpdateView: false }
            }
            ColumnLayout {
                objectName: "restore"
                Layout.fillHeight: true
                spacing: Look.medium

                ActiveBasedHeroVisualWidget { coreView: hero }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Look.medium

                    Heading { id: current; objectName: "level now"; fontSize: Look.titleText; CurrentLevelSelectedHeroText { coreView: hero; text: current; defaultString: "-" } }
                    Icon { sprite: "icon/chevron-right"; size: 32 }
                    Heading {
                        id: targetText
                        objectName: "target level"
                        fontSize: Look.titleText
                        color: Look.gain

                        MaxLevelSelectedHeroText { id: target; coreView: hero; text: targetText; restoreLevelSlider: slider; defaultString: "-" }
                    }
                }
                Caption {
                    id: highest
                    Layout.alignment: Qt.AlignHCenter
                    HeroVisualMaxRestoreLevelText { coreView: hero; text: highest; textFormat: "Highest level reached: {0}" }
                }
                RowLayout {
                    spacing: Look.tiny

                    IconButton {
                        id: fewer
                        objectName: "fewer levels"
                        implicitWidth: 64
                        implicitHeight: 64
                        icon: "icon/minus"

                        ChangeLevelsHeroRestoreButton { coreView: hero; button: fewer; slider: slider; ratio: -1 }
                    }
                    SliderBar { id: slider; objectName: "levels"; Layout.fillWidth: true; implicitWidth: 100 }
                    IconButton {
                        id: more
                        objectName: "more levels"
                        implicitWidth: 64
                        implicitHeight: 64
                        icon: "icon/plus"

                        ChangeLevelsHeroRestoreButton { coreView: hero; button: more; slider: slider; ratio: 1 }
                    }
                }
                InfoRow {
                    id: cost
                    objectName: "price"
                    name: "Price"
                    icon: "icon/pebran"

                    RestoreLevelsPrice { id: price; coreView: hero; pebranText: cost.label; slider: slider; defaultString: "-" }
                }
                Item { Layout.fillHeight: true }
                ActionButton {
                    id: restore
                    objectName: "restore levels"
                    Layout.fillWidth: true
                    text: "Restore"
                    tone: "primary"

                    InteractableConfirmButton { coreView: hero; button: restore; slider: slider; restoreLevelsPrice: price }
                    RestoreLevelsOfferPublisher { coreView: hero; slider: slider; restoreLevelText: target; restoreLevelsPrice: price }
                    Opens { screen: UIId.ConfirmRestoreHeroLevelPopup }
                }
            }
        }
    }
}
