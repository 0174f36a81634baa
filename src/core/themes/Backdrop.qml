pragma ComponentBehavior: Bound
import QtQuick
import Kavo

// The sky behind everything: stars, banks of cloud at three depths, and the current theme's decorations.
Item {
    id: backdrop

    // Three copies side by side, the outer ones mirrored, reach across the widest canvas.
    component CloudBank: Item {
        id: bank

        property string sprite
        property real rise
        property alias depth: parallax.multiplier

        ParallaxLayer { id: parallax }
        Repeater {
            model: [-1, 0, 1]

            Picture {
                required property int modelData

                x: modelData * (width - 1) - width / 2
                y: backdrop.height / 2 - bank.rise
                sprite: bank.sprite
                mirrored: modelData !== 0
            }
        }
    }

    component DriftingCloud: Picture {
        MoveToPositionXMotion { duration: 340; isRepeat: true; leftPoint: -17; rightPoint: 13 }
    }

    component FarRock: Picture {
        property alias period: floating.durationFloating

        color: Look.frameLight
        opacity: 0.8

        FloatingObject { id: floating; distanceFloating: 0.1 }
    }

    anchors.fill: parent
    z: Look.backdropLayer

    Picture {
        anchors.fill: parent
        sprite: "world/sky"
        fit: FitMode.Cover

        Background {}
    }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; sprite: "world/stars" }
    World {
        id: sky

        CanvasUseMainCamera { canvas: sky }
        Item {
            ParallaxLayer { multiplier: 0.7 }
            ResourcesManager {
                decoTemplates: [
                    Component {
                        Item {
                            DecoObject { decoObjectId: DecoObjectId.Cloud }
                            DriftingCloud { x: -700; y: -210; sprite: "world/cloud-high" }
                            DriftingCloud { x: 430; y: -190; sprite: "world/cloud-high"; mirrored: true }
                            DriftingCloud { x: -380; y: -10; sprite: "world/cloud-low" }
                            DriftingCloud { x: 110; y: -20; sprite: "world/cloud-low"; mirrored: true }
                        }
                    },
                    Component {
                        Item {
                            DecoObject { decoObjectId: DecoObjectId.SmallFlyRock }
                            FarRock { x: -600; y: -70; width: 64; height: 64; sprite: "world/fly-rock-small"; period: 2.6 }
                            FarRock { x: 290; y: -130; width: 48; height: 48; sprite: "world/fly-rock-small"; period: 3.1 }
                        }
                    },
                    Component {
                        Item {
                            DecoObject { decoObjectId: DecoObjectId.LargeFlyRock }
                            FarRock { x: 540; y: -90; width: 110; height: 110; sprite: "world/fly-rock-large"; period: 3.6 }
                        }
                    }
                ]
            }
        }
        Item {
            ParallaxLayer { multiplier: 0.5 }
            // What a screen asks for with a `DecorUser`, one kind at a time.
            DecorPool {
                decoObjects: [
                    Component {
                        Item {
                            DecoObject { decoObjectId: DecoObjectId.NormalRock }
                            FarRock { x: -520; y: -250; width: 56; height: 56; sprite: "world/rock"; period: 2.9 }
                            FarRock { x: 470; y: -230; width: 44; height: 44; sprite: "world/rock"; period: 3.3 }
                        }
                    }
                ]
            }
        }
        CloudBank { sprite: "world/cloud-bank-far"; rise: 236; depth: 0.6 }
        CloudBank { sprite: "world/cloud-bank-mid"; rise: 176; depth: 0.4 }
        CloudBank { sprite: "world/cloud-bank-near"; rise: 116; depth: 0.2 }
    }
    Item {
        visible: false

        WallpaperPool {
            wallpaperTemplate: Picture {
                id: wallpaper
                anchors.fill: parent
                fit: FitMode.Cover

                Wallpaper { rectTransform: wallpaper }
            }
        }
    }
}
