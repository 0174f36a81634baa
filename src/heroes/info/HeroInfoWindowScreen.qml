import QtQuick
import QtQuick.Layouts
import Kavo

// One hero up close: its model on a pedestal, its stars and body parts below, and its figures on the right.
BaseWindow {
    id: window

    title: "Heroes"

    UIUser { targets: [UIId.HeroMainEnvironment, UIId.SelectHeroPanel, UIId.TotalHeroFrame, UIId.HeroListNavigator] }
    ConfigCamera { config: CameraConfig {} }
    NamedSkeletonUser { name: BackgroundAnimationName.FireflyBackground }
    HeroSelectSlotInteractableModeEmitter { interactableMode: SelectHeroMode.Normal }
    SelectDefaultHero {}
    ViewHeroInfoWindowController { screenId: ScreenID.ViewHeroInfoWindow; heroVisual: hero }

    HeroVisual { id: hero }
    HeroVisualModel {
        coreView: hero
        recallAllHeroWhenReshow: true
        showHeroModelRequest: ShowHeroModelRequest { position: HeroPlaces.unit(HeroPlaces.infoStage); scale: Qt.point(1, 1) }
    }

    Item {
        id: stage
        x: Look.heroPickerWidth
        width: parent.width - Look.heroPickerWidth - Look.heroPanelWidth
        height: parent.height

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parts.top; bottomMargin: Look.small }
            width: stars.width + 2 * Look.gap
            height: 56
            sprite: "ui/pill"
            borders: [24, 0, 24, 0]

            HeroStars { id: stars; anchors.centerIn: parent; size: 36 }
        }
        Row {
            id: parts
            objectName: "body parts"
            // Under the pedestal, which keeps to the middle of a taller screen. The last tile's badge hangs out on the
            // right, so the row sits a little left of the middle, clear of the panels on both sides.
            anchors {
                horizontalCenter: parent.horizontalCenter
                horizontalCenterOffset: -Look.tiny
                bottom: parent.bottom
                bottomMargin: Math.max(0, window.height - Look.canvasHeight) / 2
            }
            spacing: Look.tiny

            SelectingHeroBodyPartsPanel {
                rarityArtConfig: HeroArt.partBackgrounds
                bodyPartViews: [face.view, hair.view, body.view, hand.view, legs.view, deco.view]
            }
            BodyPartTile { id: face; stat: 1 }
            BodyPartTile { id: hair; stat: 2 }
            BodyPartTile { id: body; stat: 3 }
            BodyPartTile { id: hand; stat: 4 }
            BodyPartTile { id: legs; stat: 5 }
            BodyPartTile { id: deco; stat: 6 }
        }
    }
    Panel {
        x: parent.width - width
        y: Look.heroScreenTop - 100
        width: Look.heroPanelWidth
        height: parent.height - y

        ColumnLayout {
            anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
            spacing: Look.small

            Heading {
                objectName: "hero name"
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                fontSize: Look.headingText

                HeroVisualIdText { coreView: hero; textFormat: "Hero {0}"; defaultString: "No hero" }
            }
            RowLayout {
                spacing: Look.small

                Plate {
                    Layout.fillWidth: true
                    implicitHeight: 44
                    color: Look.accent

                    Heading {
                        anchors.fill: parent
                        align: Qt.AlignHCenter
                        fontSize: Look.captionText

                        HeroVisualRarityText { coreView: hero; textFormat: "Rarity {0}"; defaultString: "Rarity -" }
                    }
                }
                Plate {
                    Layout.fillWidth: true
                    implicitHeight: 44
                    color: Look.well

                    Amount {
                        id: element
                        anchors.centerIn: parent
                        size: Look.captionText

                        HeroVisualElementIcon { coreView: hero; image: element.picture; artSet: HeroArt.elementIcons }
                        HeroVisualElementText { coreView: hero; text: element.label; nameSet: HeroArt.elementTexts; defaultString: "-" }
                    }
                }
            }
            RowLayout {
                Heading {
                    id: level
                    objectName: "hero level"
                    fontSize: Look.headingText

                    HeroVisualLevelText { coreView: hero; text: level; textFormat: "Level {0}"; defaultString: "Level -" }
                }
                Caption {
                    id: cap
                    Layout.fillWidth: true

                    HeroVisualMaxLevelText { coreView: hero; text: cap; textFormat: "of {0}"; defaultString: "" }
                }
                Caption { id: exp }
            }
            Bar {
                id: bar
                Layout.fillWidth: true
                tone: "water"

                ProcessBar { id: progress; currentValueBar: bar.fill; valueText: exp }
                HeroVisualExpBar { coreView: hero; expBar: progress }
            }
            HeroVisualStatPanel {
                coreView: hero
                intel: intel.viewer
                growth: growth.viewer
                baseDamage: damage.viewer
                farming: farming.viewer
                criticalDamage: critPower.viewer
                criticalRate: critRate.viewer
            }
            ColumnLayout {
                objectName: "stats"
                // The rows spread out over the room that a taller screen adds.
                spacing: Math.max(0, window.height - Look.canvasHeight) / 24

                StatRow { id: intel; stat: 1 }
                StatRow { id: growth; stat: 2 }
                StatRow { id: damage; stat: 3 }
                StatRow { id: farming; stat: 4 }
                StatRow { id: critPower; stat: 5 }
                StatRow { id: critRate; stat: 6 }
                RowLayout {
                    Caption { Layout.fillWidth: true; text: "Generation" }
                    Picture {
                        id: plate
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 32
                        sprite: "ui/rarity-tile-1"
                        borders: [18, 18, 18, 18]

                        HeroVisualGenerationBackground { coreView: hero; image: plate; generationArtConfig: HeroArt.generationPlates }
                        Heading {
                            id: generation
                            anchors.fill: parent
                            align: Qt.AlignHCenter
                            fontSize: Look.captionText
                            color: Look.light
                            outlineWidth: 2
                            outlineColor: Look.ink

                            HeroVisualGenerationText { coreView: hero; text: generation; formatConfig: HeroArt.generationFormats; defaultString: "-" }
                        }
                    }
                }
                InfoRow { id: genes; name: "Genes"; HeroVisualGenesText { coreView: hero; text: genes.label; defaultString: "-" } }
                InfoRow { id: breedings; name: "Breedings used"; HeroVisualBreedingText { coreView: hero; text: breedings.label } }
            }
            Item { Layout.fillHeight: true }
            ChangeViewBattleModeToggle { toggle: mode }
            BattleModeSwitch { id: mode; objectName: "battle mode"; Layout.alignment: Qt.AlignHCenter; implicitHeight: 64 }
        }
    }
}
