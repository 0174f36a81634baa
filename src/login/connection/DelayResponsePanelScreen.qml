import QtQuick
import Kavo

// Takes every tap while the server is awaited. It shows itself only if the wait goes on, so that a quick reply does not flash.
BaseScreen {
    DelayActivator { targets: [spinner] }

    PointerArea { anchors.fill: parent }
    Rectangle {
        id: spinner
        anchors.fill: parent
        // The popups' scrim, so that the plate reads as lying over the screen and not in it.
        color: Look.scrim

        Plate {
            anchors.centerIn: parent
            width: 240
            height: 168
            radius: Look.large
            color: Look.deep
            border { color: Look.frame; width: Look.outline }

            Icon { x: (parent.width - width) / 2; y: Look.margin; size: 80; sprite: "icon/spinner"; EndlessRotator {} }
            Row {
                x: (parent.width - width) / 2
                y: 118

                HudText { text: "One moment" }
                HudText { id: firstDot; text: "." }
                HudText { id: secondDot; text: "." }
                HudText { id: thirdDot; text: "." }
            }
            // The dots hop one after the other, and go on hopping for as long as the wait lasts.
            SpecialTextAnimation {
                texts: [firstDot, secondDot, thirdDot]
                specialTextSetting: SpecialTextConfig {
                    jump: SpecialTextSetting {
                        position: 6
                        jumpDuration: 0.3
                        spaceDuration: 0.6
                        loops: -1
                        loopType: LoopType.BackAndForth
                    }
                }
            }
        }
    }
}
