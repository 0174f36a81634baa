import QtQuick
import QtQuick.Layouts
import Kavo

// Fusing two heroes of one star and element: the main hero rises a star, and the support is used up.
BaseWindow {
    title: "Fusion"
    header: [
        IconButton { objectName: "fusion rules"; icon: "icon/help"; Opens { screen: UIId.FusionInfoPopup } },
        PebranPill {},
        KavoPill {}
    ]

    UIUser { targets: [UIId.FusionEnvironment, UIId.SelectHeroPanel, UIId.TotalHeroFrame] }
    ConfigCamera { config: CameraConfig {} }
    HeroSelectSlotInteractableModeEmitter { interactableMode: SelectHeroMode.Fusion }
    GetHeroListEventHandler { gameMode: BattleMode.PvE }
    FusionHeroesSelector {}
    FusionHeroesPresenter {
        heroVisuals: [main.visual, support.visual]
        showHeroModelRequests: [
            ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.pairStages[0]); scale: Qt.point(0.56, 0.56) },
            ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.pairStages[1]); scale: Qt.point(0.56, 0.56); isFlip: true }
        ]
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
                id: main
                objectName: "main hero"
                Layout.fillWidth: true
                role: "Main"

                FusionHeroSelectEraser { eraseButton: main.eraseButton; slotIndex: 0 }
                HeroVisualStarText { coreView: main.visual; text: main.note; textFormat: "{0} stars, top level"; defaultString: "Gains a star" }
                HeroFusionInfo {
                    coreView: main.visual
                    currentStarText: stars.before
                    nextStarText: stars.after
                    currentLevelText: levels.before
                    nextLevelText: levels.after
                    numberBodyPartsText: parts
                    stringDefault: "-"
                }
            }
            HeroPairSlot {
                id: support
                objectName: "support hero"
                Layout.fillWidth: true
                role: "Support"

                FusionHeroSelectEraser { eraseButton: support.eraseButton; slotIndex: 1 }
                HeroVisualElementText { coreView: support.visual; text: support.note; nameSet: HeroArt.elementTexts; textFormat: "{0}, used up"; defaultString: "Like the main" }
            }
            Well {
                objectName: "next star"
                padding: Look.medium
                spacing: Look.tiny

                RiseRow { id: stars; name: "Stars" }
                RiseRow { id: levels; name: "Level and new top" }
                RowLayout {
                    Caption { Layout.fillWidth: true; text: "Body parts that rise" }
                    Heading { id: parts; fontSize: Look.labelText; color: Look.gain }
                }
            }
            CoinCostRow { calculator: cost }
            Item { Layout.fillHeight: true }
            ActionButton {
                id: fuse
                objectName: "fuse"
                Layout.fillWidth: true
                text: "Fuse"
                tone: "primary"

                ButtonInteractReflector { id: fusable }
                FusionButtonInteractiveSetter { buttonReflector: fusable; costCalculator: cost }
                SaveLastFusionHeroButton { button: fuse }
                Opens { screen: UIId.ConfirmFusionPopup }
            }
            FusionCostCalculator { id: cost }
        }
    }
}
