import QtQuick
import Kavo

// A hero that may be planted: pressing the card chooses it, and the chosen one wears a gold frame and its tree count.
TapButton {
    id: cell

    objectName: "plantable hero"

    property real zoom: (height - Look.small) / 172

    PlantHeroCellView { heroVisual: card.visual }
    SelectedPlantHero { owner: card.visual }

    Picture {
        id: mark
        anchors.centerIn: card
        width: card.width * 144 / 136
        height: card.height * 176 / 172
        sprite: "ui/hero-card-selected"
    }
    HeroCard {
        id: card
        anchors.centerIn: parent
        zoom: cell.zoom

        SelectedPlantHeroHighLight { owner: card.visual; highlight: mark; caringTreeCount: trees }
        CaringTreeCountText { text: count; textFormat: "{0}/5" }

        Picture {
            id: trees
            x: card.width - width + Look.tiny
            y: -Look.tiny
            width: 84
            height: 36
            sprite: "ui/pill"
            borders: [24, 0, 24, 0]

            Icon { x: 2; anchors.verticalCenter: parent.verticalCenter; size: 30; sprite: "tree/sapling" }
            HudText { id: count; anchors { fill: parent; leftMargin: 30 } align: Qt.AlignHCenter; fontSize: Look.captionText; color: Look.accent }
        }
    }
}
