import QtQuick
import QtQuick.Layouts
import Kavo

// Heroes cross the sky on their island while the game loads.
BaseScreen {
    id: screen

    UIAnimator { config: UIAnimatorConfig { animationName: UIAnimationNames {} delayClose: 0.5 } }
    TriggerAnimator {
        Clip { name: "default" }
        Clip { name: "open"; Keyframes { target: stage; property: "opacity"; keys: [[0, 0], [Look.screenFadeSeconds, 1]] } }
        Clip {
            name: "close"
            Keyframes { target: stage; property: "opacity"; keys: [[0, 0]] }
            Keyframes { target: screen; property: "opacity"; keys: [[0, 1], [0.5, 0]] }
        }
    }
    LoadingCover { cover: cover }
    ScreenPreloader {}

    PointerArea { anchors.fill: parent }
    Item {
        id: stage
        anchors.fill: parent

        WallpaperUser { preset: Themes.duskWallpaper }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; sprite: "world/stars" }
        Picture { x: Look.margin; y: Look.gap; width: 220; height: 94; sprite: "brand/logo" }
        Icon {
            anchors { centerIn: parent; verticalCenterOffset: -40 }
            size: 760
            sprite: "fx/rays"
            opacity: 0.5

            EndlessRotator { speed: -8 }
        }
        Repeater {
            model: [["far", 260, 40000], ["mid", 210, 24000], ["near", 150, 14000]]

            Row {
                id: bank

                required property var modelData

                y: (parent ? parent.height : 0) - bank.modelData[1]
                spacing: -1

                NumberAnimation on x { from: 0; to: -2558; duration: bank.modelData[2]; loops: Animation.Infinite; running: bank.visible }
                Repeater {
                    model: Array(4).fill(bank.modelData[0])

                    Picture {
                        required property string modelData
                        required property int index

                        sprite: "world/cloud-bank-" + modelData
                        mirrored: index % 2
                    }
                }
            }
        }
        MascotIsland {
            anchors { centerIn: parent; verticalCenterOffset: -16 }
            size: 520
            period: 2

            Mascot { x: -150; y: -8; element: "earth"; look: 2; size: 240; phase: 0.2 }
            Mascot { x: 150; y: -8; element: "water"; look: 2; size: 240; phase: 0.6; facesLeft: true }
            Mascot { y: 30; element: "fire"; look: 2; size: 310 }
        }
        Plate {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.margin }
            width: 920
            height: 136
            radius: Look.margin
            color: Look.deep
            border.color: Look.frame

            ColumnLayout {
                id: progress
                anchors { fill: parent; margins: Look.margin }
                spacing: Look.small

                Bar {
                    id: bar
                    Layout.fillWidth: true
                    implicitHeight: 36
                    tone: "accent"

                    ProcessBar { currentValueBar: bar.fill; valueText: bar.label; textFormat: "Loading {0:P0}" }
                    LoadingBar {}
                }
                Sentence {
                    objectName: "tip"
                    Layout.fillHeight: true
                    color: Look.light

                    GameTipText {
                        tipsPreBuilt: GameTipsPreBuilt {
                            tips: [
                                "A main hero of the boss's own element hits harder.",
                                "Support heroes of the right element strengthen your main hero.",
                                "Fuse two heroes to make one with more stars.",
                                "Energy comes back by itself. Upgrade its capacity to store more.",
                                "Water your trees: a neglected tree dies.",
                                "Your heroes' ids are your lottery numbers.",
                                "Rewards wait in the piggy bank until you claim them."
                            ]
                        }
                    }
                }
            }
            // In place of the bar when the server has gone quiet.
            RowLayout {
                id: stall
                objectName: "loading stalled"
                anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
                spacing: Look.margin
                Node.active: false

                Icon { size: 64; sprite: "icon/hourglass" }
                Sentence {
                    Layout.fillWidth: true
                    color: Look.light
                    align: Qt.AlignLeft
                    text: "The server is taking too long to answer."
                }
                ActionButton { id: signIn; text: "Sign in again" }
                ActionButton { id: retry; text: "Try again"; tone: "primary"; icon: "icon/refresh" }
            }
        }
    }
    LoadingStallNotice { notice: stall; progress: progress; retryButton: retry; signInButton: signIn }
    // The night falls over the loading screen and lifts on the hall: a light cover flashed between the two.
    Rectangle { id: cover; objectName: "loading cover"; anchors.fill: parent; color: Look.deep }
}
