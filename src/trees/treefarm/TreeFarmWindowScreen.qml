import QtQuick
import QtQuick.Layouts
import Kavo

// The farm: the player's trees on a meadow, the fair's stall, and the panel of the selected tree.
BaseWindow {
    id: farm

    component FeatureButton: ActionButton {
        Layout.fillWidth: true
        iconSize: 44
    }

    component StatRow: RowLayout {
        property alias icon: picture.sprite
        property alias name: caption.text
        readonly property alias value: figure

        Layout.fillWidth: true
        spacing: Look.medium

        Icon { id: picture; size: 40 }
        Caption { id: caption; Layout.fillWidth: true; color: Look.ink }
        Heading { id: figure; fontSize: Look.labelText }
    }

    title: "Tree Farm"
    header: [
        Pill {
            id: count
            objectName: "tree count"
            icon: "tree/sapling"

            TreeTotalQuantity { text: count.label; textFormat: "{0} trees" }
        },
        PebranPill {},
        VeKoPill {}
    ]

    UIUser { targets: [UIId.SelectTreePanel] }
    PlantToEarnServiceHandler {}
    TreeActiveSetter { firstTimePanel: firstTime; treeFarmPanel: treePanel }
    SelectTreeAuto {}
    SelectPlantHeroAuto {}

    // The meadow, with its fence and the fair's stall. The trees stand on it in their own panel.
    Item {
        id: meadow
        x: -Look.margin
        y: farm.height / 2 - 210
        width: treePanel.visible ? farm.width - treePanel.width - Look.margin : farm.width
        height: 420

        Picture { x: -40; y: 0; width: parent.width + 40; height: 400; sprite: "tree/meadow"; fit: FitMode.Stretch }
        Picture { x: 30; y: 4; width: 170; height: 71; sprite: "tree/fence" }
        Picture { x: meadow.width - 450; y: 10; width: 150; height: 62; sprite: "tree/fence" }
        TapButton {
            objectName: "Tree fair"
            x: parent.width - width - Look.large
            y: -70
            width: 210
            // The sign below the stall is part of what a tap opens.
            height: 200 + 44 - Look.small

            GetTreeEventTime {}
            Opens { screen: UIId.TreeFunFair }

            Picture { width: parent.width; height: 200; sprite: "tree/stall" }
            Plate {
                objectName: "fair sign"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 150
                height: 44
                color: Look.accent

                Heading { anchors.centerIn: parent; text: "Tree fair"; fontSize: Look.labelText }
            }
        }
    }

    // What the player sees before owning a tree, built only for a player who has none.
    Item {
        id: firstTime
        anchors.fill: parent

        LazyObjectUser { target: "TreeFarmWelcome"; parentObject: firstTime }
    }

    // The selected tree.
    Panel {
        id: treePanel
        anchors { right: parent.right; top: parent.top; topMargin: -Look.small; bottom: parent.bottom }
        width: 440

        DataCoreView { id: selected }
        SelectedTree { owner: selected }

        ColumnLayout {
            anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
            spacing: Look.medium

            RowLayout {
                Layout.fillWidth: true
                spacing: Look.small

                Icon { size: 44; DataArtSetImageView { coreView: selected; memberName: "element"; artSet: HeroArt.elementIcons } }
                Heading {
                    objectName: "selected tree"
                    Layout.fillWidth: true
                    fontSize: Look.titleText

                    DataTextView { coreView: selected; memberNames: ["id"]; format: "Tree #{0}"; textDefault: "Tree" }
                }
                Plate {
                    implicitWidth: 160
                    implicitHeight: 44

                    Icon {
                        id: eye
                        x: Look.small
                        anchors.verticalCenter: parent.verticalCenter
                        size: 32

                        ActiveTreeEye { eye: eye; activate: "icon/eye"; deactivate: "icon/eye-off" }
                    }
                    Label {
                        objectName: "status"
                        anchors { fill: parent; leftMargin: 40 }
                        align: Qt.AlignHCenter | Qt.AlignVCenter
                        fontFamily: Look.displayFont
                        fontSize: Look.hudText

                        ActiveTreeStatusText {}
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Look.medium

                TreeTab {
                    id: featuresTab
                    text: "Care"

                    TreeFeaturePanel { button: featuresTab; buttonImage: featuresTab.face; featurePanel: features; statsPanel: stats; show: "ui/button-primary-normal"; hide: "ui/button-secondary-normal" }
                }
                TreeTab {
                    id: statsTab
                    text: "Stats"

                    TreeStatsPanel { button: statsTab; buttonImage: statsTab.face; statsPanel: stats; featurePanel: features; show: "ui/button-primary-normal"; hide: "ui/button-secondary-normal" }
                }
            }
            Well {
                id: stats
                objectName: "stats"
                Layout.fillHeight: true
                spacing: Look.small

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Look.medium

                    Icon { size: 40; sprite: "icon/heart" }
                    Bar {
                        id: health
                        Layout.fillWidth: true
                        tone: "safe"

                        DataFillImageView { coreView: selected; image: health.fill; valueMemberName: "health"; maxValueMemberName: "healthMax" }
                        DataTextView { coreView: selected; text: health.label; memberNames: ["health", "healthMax"]; format: "{0}/{1}"; textDefault: "-" }
                    }
                }
                Caption {
                    id: withered
                    objectName: "withered"
                    Layout.fillWidth: true
                    color: Look.loss
                    wrap: true
                    text: "Withered: restore it under Care."

                    DataInactivateObjectView { coreView: selected; currentObject: withered; memberName: "isAlive" }
                }
                StatRow { id: silverRow; icon: "tree/fruit-silver"; name: "Silver fruits"; TreeFruitQuantity { coreView: selected; text: silverRow.value; memberNames: ["silver"] } }
                StatRow { id: goldRow; icon: "tree/fruit-gold"; name: "Gold fruits"; TreeFruitQuantity { coreView: selected; text: goldRow.value; memberNames: ["gold"] } }
                StatRow {
                    id: fertilisedRow
                    icon: "icon/fertiliser"
                    name: "Fertilised today"

                    TreeFeatureFertilizingTimesText { coreView: selected; text: fertilisedRow.value; memberNames: ["numberLimitFertilizing", "limitFertilizingPerDay"]; textFormat: "{0}/{1}"; textDefault: "-" }
                }
                StatRow {
                    id: goldCountRow
                    icon: "icon/star"
                    name: "Toward a gold fruit"

                    DataTextView { coreView: selected; text: goldCountRow.value; memberNames: ["fertilizingCount"]; format: "{0}/35"; textDefault: "-" }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 44

                    HarvestTreeButtonSetter { coreView: selected; memberName: "canHarvest"; harvest: ripe; status: unripe }
                    StatRow {
                        id: ripe
                        anchors.fill: parent
                        icon: "tree/basket"
                        name: "Ready to pick"

                        TreeFruitQuantity { coreView: selected; text: ripe.value; memberNames: ["totalFruits"] }
                    }
                    Caption { id: unripe; anchors.fill: parent; align: Qt.AlignVCenter; text: "No fruit has grown yet." }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Look.medium

                    DataObjectDeactivate { coreView: selected; memberNames: ["status"] }

                    Icon {
                        id: planted
                        size: 40

                        ActiveTreeImage { button: planted; active: "icon/team"; inactive: "icon/hero-unknown" }
                    }
                    Caption { Layout.fillWidth: true; color: Look.gain; text: "A hero tends this tree." }
                }
            }
            Well {
                id: features
                objectName: "features"
                Layout.fillHeight: true
                spacing: Look.medium

                ReborningTreeButtonSetter { coreView: selected; isAlive: "isAlive"; careTree: careGroup; activateTree: plantGroup; rebornTree: restoreGroup }
                ActivateButtonSetter { coreView: selected; memberName: "status"; activateButton: plant; inactivateButton: unplant; rebornTreeButton: restore }
                CareTreeButtonSetter { coreView: selected; memberName: "status"; careTreeButton: care }

                ColumnLayout {
                    id: careGroup
                    Layout.fillWidth: true

                    FeatureButton {
                        id: care
                        text: "Water & fertilise"
                        tone: "primary"
                        icon: "icon/watering-can"

                        Opens { screen: UIId.TreeCarePopup }
                        CareTreeButtonIcon { icon: care.face; fadeConfig: Effects.fade }
                        CareTreeButtonText { text: care.label; fadeConfig: Effects.fade }
                    }
                }
                ColumnLayout {
                    id: plantGroup
                    Layout.fillWidth: true

                    Sentence { visible: plant.visible; text: "Plant a hero on this tree to make it grow."; color: Look.soft }
                    FeatureButton {
                        id: plant
                        text: "Plant a hero"
                        tone: "safe"

                        Opens { screen: UIId.TreeActivePopup }
                        Icon {
                            id: plantIcon
                            size: 40

                            DataArtSetImageView { coreView: selected; memberName: "status"; artSet: TreeArt.plantIcons }
                            PlantHeroesIconSetter { plantHeroIcon: plantIcon }
                        }
                    }
                    FeatureButton {
                        id: unplant
                        text: "Deactivate"

                        Opens { screen: UIId.TreeDeactivatePopup }
                        Icon { size: 40; DataArtSetImageView { coreView: selected; memberName: "status"; artSet: TreeArt.plantIcons } }
                    }
                }
                ColumnLayout {
                    id: restoreGroup
                    Layout.fillWidth: true

                    Sentence { text: "This tree has withered." ; color: Look.loss }
                    FeatureButton {
                        id: restore
                        text: "Restore"
                        tone: "danger"
                        icon: "icon/refresh"

                        Opens { screen: UIId.TreeRestorePopup }
                    }
                }
                Item { Layout.fillHeight: true }
                RowLayout {
                    Layout.fillWidth: true

                    Caption { Layout.fillWidth: true; text: "About this tree" }
                    ActionButton {
                        id: more
                        implicitWidth: 140
                        text: "More"

                        TreeNftFeature { button: more; treeNavigator: menu }
                    }
                }
                ActionButton {
                    id: menu
                    Layout.fillWidth: true
                    text: "Tree details"
                    icon: "icon/info"

                    FadeButton { button: menu; fadeConfig: Effects.fade }
                    Opens { screen: UIId.TreeNftInfoPopup }
                }
            }
        }
    }
}
