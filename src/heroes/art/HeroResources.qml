import QtQuick
import Kavo

// How still pictures of heroes are framed, on the 400 x 400 canvas of their parts.
KavoGameResources {
    resourcesConfig: KavoGameResourcesConfig {
        bodyPart: BodyPartResources { bodyPartArtSet: HeroArt.bodyParts }
        heroIcon: Item {
            HeroIconGenerator {
                unknownIcon: "icon/hero-unknown"
                bodyParts: BodyPartsGroup {
                    partRenders: [BodyPartIndex.Body, BodyPartIndex.Face, BodyPartIndex.Hair]
                    camera: Qt.rect(54, 4, 292, 292)
                }
                wholeFigure: BodyPartsGroup {
                    partRenders: [BodyPartIndex.Deco, BodyPartIndex.BackHand, BodyPartIndex.Leg, BodyPartIndex.Body,
                                  BodyPartIndex.Face, BodyPartIndex.Hair, BodyPartIndex.FrontHand]
                    camera: Qt.rect(0, 0, 400, 400)
                }
                closeUps: [
                    BodyPartsGroup { partRenders: [BodyPartIndex.Face]; camera: Qt.rect(85, 55, 230, 230) },
                    BodyPartsGroup { partRenders: [BodyPartIndex.Hair]; camera: Qt.rect(60, -10, 280, 280) },
                    BodyPartsGroup { partRenders: [BodyPartIndex.Body]; camera: Qt.rect(125, 205, 150, 150) },
                    BodyPartsGroup { partRenders: [BodyPartIndex.FrontHand]; camera: Qt.rect(-15, 115, 245, 245) },
                    BodyPartsGroup { partRenders: [BodyPartIndex.Leg]; camera: Qt.rect(135, 280, 130, 130) },
                    BodyPartsGroup { partRenders: [BodyPartIndex.Deco]; camera: Qt.rect(10, 50, 380, 380) }
                ]
            }
        }
    }
}
