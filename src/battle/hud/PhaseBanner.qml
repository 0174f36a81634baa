import QtQuick
import Kavo

// The banner that sweeps in with each phase, its number above its damage.
Item {
    id: banner

    width: 640
    height: 120
    opacity: 0

    Picture { anchors.fill: parent; sprite: "battle/phase-banner"; borders: [120, 0, 120, 0] }
    OutlinedText {
        id: title
        objectName: "phase title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
        fontSize: Look.titleText

        MotionText { id: titleMotion; motionText: title; motion: sweep; soundEffectWhenMotion: "phase" }
    }
    OutlinedText {
        id: buff
        objectName: "phase damage"
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom }
        fontSize: Look.labelText

        MotionText { id: buffMotion; motionText: buff; motion: sweep }
    }
    ChangePhraseBattleHandler { phraseTitleMotionText: titleMotion; buffInfoMotionText: buffMotion; textColor: Look.accentLight }
    Timeline {
        id: sweep

        Clip {
            name: "sweep"
            Keyframes { target: banner; property: "opacity"; keys: [[0, 0], [0.2, 1], [1.6, 1], [1.9, 0]] }
            Keyframes { target: banner; property: "scale"; keys: [[0, 0.6], [0.25, 1, Easing.OutBack], [1.6, 1], [1.9, 1.15]] }
        }
    }
}
