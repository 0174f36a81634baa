import QtQuick
import Kavo

// An emotion in its bubble; tapped in the panel, it is sent.
Item {
    id: bubble

    property bool tappable: false

    width: 176
    height: 176

    Picture { id: background; anchors.fill: parent; sprite: "emotion/bubble-sticker" }
    Picture { id: icon; x: 88 - 64; y: 78 - 64; width: 128; height: 128 }
    EmotionCellView { image: icon; background: background; artSet: BattleArt.emotions }
}
