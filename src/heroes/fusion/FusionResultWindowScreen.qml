import QtQuick
import QtQuick.Layouts
import Kavo

// What the last fusion made: the main hero before and after, its new star and top level, and the body parts that rose.
BaseWindow {
    title: "Fusion result"
    backTo: UIId.FusionWindow
    header: [PebranPill {}, KavoPill {}]

    FusionResultHandler {
        newHeroVisual: after.visual
        oldHeroVisual: before.visual
        changedStatsScroller: list
        changedBodyPartCellViewTemplate: ChangedBodyPartCell {}
    }

    RowLayout {
        anchors.fill: parent
        spacing: Look.large

        Panel {
            Layout.preferredWidth: 560
            Layout.fillHeight: true

            // On the panel's top edge, clear of the title above it.
            Ribbon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -Look.gap } text: "A star higher!" }
            RowLayout {
                anchors.centerIn: parent
                spacing: Look.large

                ColumnLayout {
                    Caption { Layout.alignment: Qt.AlignHCenter; text: "Before" }
                    HeroCard { id: before; objectName: "hero before"; zoom: 1.3 }
                }
                Icon { sprite: "icon/arrow-right"; size: 64 }
                ColumnLayout {
                    Caption { Layout.alignment: Qt.AlignHCenter; text: "After"; color: Look.gain }
                    Item {
                        Layout.preferredWidth: after.width
                        Layout.preferredHeight: after.height

                        Spotlight { anchors.centerIn: parent; size: 260 }
                        HeroCard { id: after; objectName: "hero after"; zoom: 1.3 }
                    }
                }
            }
        }
        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
                spacing: Look.small

                Heading { Layout.alignment: Qt.AlignHCenter; text: "Your hero now" }
                Well {
                    objectName: "new star"
                    padding: Look.medium
                    spacing: Look.tiny

                    RiseRow {
                        id: stars
                        name: "Stars"

                        HeroVisualStarText { coreView: before.visual; text: stars.before }
                        HeroVisualStarText { coreView: after.visual; text: stars.after }
                    }
                    RiseRow {
                        id: levels
                        name: "Level"

                        HeroVisualLevelText { coreView: before.visual; text: levels.before }
                        HeroVisualLevelText { coreView: after.visual; text: levels.after }
                    }
                    RiseRow {
                        id: tops
                        name: "Top level"

                        HeroVisualMaxLevelText { coreView: before.visual; text: tops.before }
                        HeroVisualMaxLevelText { coreView: after.visual; text: tops.after }
                    }
                }
                Heading { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Look.small; text: "Body parts that rose" }
                ScrollList {
                    id: list
                    objectName: "raised parts"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    cellSize: 84
                    emptyText: "No body part rose this time."
                }
            }
        }
    }
}
