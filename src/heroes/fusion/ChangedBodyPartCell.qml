import QtQuick
import QtQuick.Layouts
import Kavo

// A body part that a fusion raised: its stat and level before, and after.
Plate {
    id: cell

    component Side: RowLayout {
        id: side

        property alias view: view
        property color tint: Look.ink

        spacing: Look.small

        StatCellView {
            id: view
            nameText: name
            nameSet: HeroArt.statNames
            valueText: value
            valueFormatSet: HeroArt.statFormats
            levelText: level
            levelBackground: badge
            levelBackgroundArtSet: HeroArt.partBackgrounds
            image: icon
        }
        Icon {
            id: picture
            size: 40

            BodyPartImage { id: icon; image: picture; artSet: HeroArt.statIcons }
        }
        ColumnLayout {
            spacing: 0

            Caption { id: name; fontSize: Look.captionText }
            Heading { id: value; fontSize: Look.labelText; color: side.tint }
        }
        Picture {
            id: badge
            Layout.preferredWidth: 34
            Layout.preferredHeight: 38
            sprite: "ui/rarity-1"

            Heading { id: level; anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText }
        }
    }

    color: Look.paper

    ChangedBodyPartCellView { statCellView: [before.view, after.view] }
    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.medium

        Side { id: before; Layout.fillWidth: true }
        Icon { sprite: "icon/arrow-right"; size: 36 }
        Side { id: after; Layout.fillWidth: true; tint: Look.gain }
    }
}
