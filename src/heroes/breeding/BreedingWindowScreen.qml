import QtQuick
import QtQuick.Layouts
import Kavo

// Two parents that make a new hero. Each may breed a few times, from a level on, and each breeding costs more.
BaseWindow {
    title: "Breeding"
    header: [
        IconButton { objectName: "breeding rules"; icon: "icon/help"; Opens { screen: UIId.BreedingInfoPopup } },
        PebranPill {},
        KavoPill {}
    ]

    UIUser { targets: [UIId.BreedingEnvironment, UIId.SelectHeroPanel, UIId.TotalHeroFrame] }
    ConfigCamera { config: CameraConfig {} }
    HeroSelectSlotInteractableModeEmitter { interactableMode: SelectHeroMode.Breeding }
    GetHeroListEventHandler { gameMode: BattleMode.PvE }
    BreedingHeroesSelector {}
    BreedingHeroesPresenter {
        heroVisuals: [first.visual, second.visual]
        heroPositions: [HeroPlaces.unit(HeroPlaces.pairStages[0]), HeroPlaces.unit(HeroPlaces.pairStages[1])]
        heroScale: Qt.point(0.56, 0.56)
    }

    Panel {
        x: parent.width - width
        y: Look.heroScreenTop - 100
        width: Look.heroPanelWidth
        height: parent.height - y

        ColumnLayout {
            anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
            spacing: Look.small

            HeroPairSlot {
                id: first
                objectName: "first parent"
                Layout.fillWidth: true
                role: "Parent 1"

                BreedingHeroEraser { eraseButton: first.eraseButton; slotIndex: 0 }
                HeroVisualBreedingText { coreView: first.visual; text: first.note; textFormat: "Breedings {0}" }
            }
            HeroPairSlot {
                id: second
                objectName: "second parent"
                Layout.fillWidth: true
                role: "Parent 2"

                BreedingHeroEraser { eraseButton: second.eraseButton; slotIndex: 1 }
                HeroVisualBreedingText { coreView: second.visual; text: second.note; textFormat: "Breedings {0}" }
            }
            Sentence {
                fontSize: Look.hudText
                color: Look.soft

                BreedingLevelText { textFormat: "Parents need level {0} and a breeding left." }
            }
            BreedingCostCalculator { id: cost }
            CoinCostRow { calculator: cost }
            Item { Layout.fillHeight: true }
            ActionButton {
                id: newHero
                objectName: "see the new hero"
                Layout.fillWidth: true
                text: "See the new hero"
                tone: "safe"
                icon: "icon/egg"

                OpenBreededHeroButton {}
                Opens { screen: UIId.ReceiveHeroPopup }
            }
            ActionButton {
                id: breed
                objectName: "breed"
                Layout.fillWidth: true
                text: "Breed"
                tone: "primary"

                BreedingButton { button: breed; costCalculator: cost }
                Opens { screen: UIId.ConfirmBreedingPopup }
            }
        }
    }
}
