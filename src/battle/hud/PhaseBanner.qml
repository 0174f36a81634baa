import QtQuick
import Kavo

// The banner of each phase: its number flies in from the left, its damage from the right, and both fly on out.
Item {
    id: banner

    // How far the screen reaches beyond the banner on either side, at the widest that a screen can be.
    readonly property real side: (Math.max(parent ? parent.width : 0, Look.widestCanvasWidth) - width) / 2

    width: 640
    height: 120

    // Where the strips rest, and where they come from and go to, off either side.
    Item { id: titleHome; x: 0; y: 0 }
    Item { id: titleLeft; x: -banner.side - title.width; y: 0 }
    Item { id: titleRight; x: banner.width + banner.side; y: 0 }
    Item { id: buffHome; x: (banner.width - buff.width) / 2; y: title.height - Look.medium }
    Item { id: buffLeft; x: -banner.side - buff.width; y: buffHome.y }
    Item { id: buffRight; x: banner.width + banner.side; y: buffHome.y }

    Item {
        id: title
        objectName: "phase title strip"
        width: 640
        height: 84

        Picture { anchors.fill: parent; sprite: "battle/phase-banner"; borders: [120, 0, 120, 0] }
        OutlinedText {
            id: titleText
            objectName: "phase title"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
            fontSize: Look.titleText
        }
        MotionText {
            id: titleMotion
            motionText: titleText
            motionConfigs: [
                MotionTextConfig {
                    motionPositionTransformStart: titleLeft; motionPositionTransformTarget: titleHome
                    durationMotion: Look.phaseFlySeconds; easeMotion: Easing.OutBack; soundEffectWhenMotion: "phase"
                },
                MotionTextConfig {
                    motionPositionTransformStart: titleHome; motionPositionTransformTarget: titleRight
                    delayMotion: Look.phaseHoldSeconds; durationMotion: Look.phaseFlySeconds; easeMotion: Easing.InBack
                }
            ]
        }
    }
    Item {
        id: buff
        objectName: "phase damage strip"
        width: 280
        height: 52

        Rectangle { anchors.fill: parent; radius: height / 2; color: Look.deep; border { color: Look.ink; width: Look.outline } }
        OutlinedText { id: buffText; objectName: "phase damage"; anchors.centerIn: parent; fontSize: Look.labelText }
        MotionText {
            id: buffMotion
            motionText: buffText
            motionConfigs: [
                MotionTextConfig {
                    motionPositionTransformStart: buffRight; motionPositionTransformTarget: buffHome
                    delayMotion: Look.phaseBuffLag; durationMotion: Look.phaseFlySeconds; easeMotion: Easing.OutBack
                },
                MotionTextConfig {
                    motionPositionTransformStart: buffHome; motionPositionTransformTarget: buffLeft
                    delayMotion: Look.phaseHoldSeconds; durationMotion: Look.phaseFlySeconds; easeMotion: Easing.InBack
                }
            ]
        }
    }
    ChangePhraseBattleHandler { phraseTitleMotionText: titleMotion; buffInfoMotionText: buffMotion; textColor: Look.accentLight }
}
