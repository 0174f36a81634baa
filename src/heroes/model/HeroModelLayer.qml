import QtQuick
import Kavo

// The layer in which all hero models stand, with the skeleton of each body part. A part's `z` is its drawing order.
World {
    z: Look.modelLayer

    Item {
        id: fireflies
        x: -width / 2
        y: -height / 2
        width: 1280
        height: 560
        Node.active: false

        ParticleEffect { sprites: ["fx/sparkle", "fx/glow"]; count: 14; particleSize: 22; lifetime: 4; speed: 22; loop: true }
    }
    NamedSkeletonObject {
        namedSkeleton: NamedSkeletonData { name: BackgroundAnimationName.FireflyBackground; skeleton: fireflies }
    }

    OptimizeHeroModelPool {
        bodyPartTemplates: [
            BodyPartTemplate {
                part: PartID.Face
                HeroPart { z: 4; joint: Qt.point(200, 226); lift: 6; sway: 1.2; windUp: -4; blow: 5 }
            },
            BodyPartTemplate {
                part: PartID.Hair
                HeroPart { z: 5; joint: Qt.point(200, 226); lift: 7; sway: 1.6; windUp: -4; blow: 6 }
            },
            BodyPartTemplate {
                part: PartID.Body
                HeroPart { z: 3; joint: Qt.point(200, 290); lift: 3; flare: 1.02 }
            },
            BodyPartTemplate {
                part: PartID.FrontHand
                HeroPart { z: 6; joint: Qt.point(164, 250); sway: 3; windUp: -20; blow: 70 }
            },
            BodyPartTemplate {
                part: PartID.BackHand
                HeroPart {
                    z: 1
                    joint: Qt.point(236, 250)
                    sway: -4
                    windUp: 12
                    blow: -28

                    Item { id: palm; x: 300; y: 260; HandPartModel { handTransform: palm } }
                }
            },
            BodyPartTemplate {
                part: PartID.Leg
                HeroPart { z: 2; joint: Qt.point(200, 316); lift: 0 }
            },
            BodyPartTemplate {
                part: PartID.Deco
                HeroPart { joint: Qt.point(200, 260); lift: 5; flare: 0.93; windUp: 4; blow: -6; castsShadow: true }
            }
        ]
    }
    HeroModelPoolEventHandler {
        heroModelTemplate: Item {
            id: model

            OptimizeHeroModel { idleAnimation: "idle"; attackAnimation: "attack"; bodyPartsParent: model }
        }
    }
}
