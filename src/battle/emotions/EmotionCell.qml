import QtQuick
import Kavo

// One emotion of the panel, a button that sends it.
TapButton {
    id: cell

    objectName: "emotion"

    implicitWidth: Look.touch
    implicitHeight: Look.touch
    minimumTouchSize: Look.touch

    Picture { id: background; anchors.fill: parent; sprite: "emotion/bubble-sticker" }
    Picture { id: icon; anchors { fill: parent; margins: Look.medium } }
    EmotionCellView { button: cell; image: icon; background: background; artSet: BattleArt.emotions }
}
