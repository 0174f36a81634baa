import QtQuick
import Kavo

// One body part of the picked hero: the drawing of its stat on the colour of its rarity, and its level. `view`
// shows a part.
Picture {
    id: tile

    property int stat: 1
    readonly property alias view: view

    width: 56
    height: 56
    sprite: "ui/rarity-tile-1"
    borders: [18, 18, 18, 18]

    BodyPartSlotView { id: view; levelText: level; backgroundLevel: badge; backgroundView: tile }
    Icon { anchors.centerIn: parent; size: 36; sprite: HeroArt.statIconSprites[tile.stat - 1] }
    Picture {
        id: badge
        x: parent.width - width / 2 - Look.small
        y: parent.height - height / 2 - Look.small
        width: 30
        height: 34
        sprite: "ui/rarity-1"

        Heading { id: level; anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText; text: "-" }
    }
}
