import QtQuick
import Kavo

// One body part of a model, with its origin at the hero's feet. All parts keep the same beat: the whole figure leans
// and lunges, the upper body breathes, and each part turns about its own pivot. Its braces hold what it carries.
Bone {
    id: part

    default property alias carried: joint.data
    property alias joint: joint.pivot
    // Pixels by which the part rises with each breath, and degrees by which it sways.
    property real lift: 4
    property real sway: 0
    // How it widens with each breath.
    property real flare: 1
    // Degrees as the hero winds up, and at the blow.
    property real windUp: 0
    property real blow: 0
    property bool castsShadow: false
    readonly property real drawingScale: 0.75
    readonly property point feet: Qt.point(200, 380)

    stretchX: rescaler.localScale.x * drawingScale
    stretchY: rescaler.localScale.y * drawingScale

    data: [
        Rescaler { id: rescaler },
        Rig {
            id: rig

            Clip {
                name: "idle"
                Keyframes { target: joint; property: "y"; keys: [[0, 0], [0.8, -part.lift], [1.6, 0]] }
                Keyframes { target: joint; property: "stretchX"; keys: [[0, 1], [0.8, part.flare], [1.6, 1]] }
                Keyframes {
                    target: joint
                    property: "angle"
                    keys: [[0, 0], [0.4, part.sway, Easing.OutSine], [1.2, -part.sway], [1.6, 0, Easing.InSine]]
                }
            }
            Clip {
                name: "attack"
                Keyframes { target: lunge; property: "x"; keys: [[0, 0], [0.16, -18], [0.25, 64, Easing.OutQuad], [0.51, 0]] }
                Keyframes { target: figure; property: "angle"; keys: [[0, 0], [0.16, -6], [0.25, 9], [0.51, 0]] }
                Keyframes { target: figure; property: "stretchY"; keys: [[0, 1], [0.16, 0.94], [0.25, 1.04], [0.51, 1]] }
                Keyframes {
                    target: joint
                    property: "angle"
                    keys: [[0, 0], [0.16, part.windUp], [0.25, part.blow, Easing.OutQuad], [0.51, 0]]
                }
            }
        },
        OptimizedSkeletonAnimationModel { meshRenderer: drawing; skeletonAnimation: rig },
        Item {
            id: lunge

            Rectangle {
                x: -width / 2
                y: -height / 2
                width: 200
                height: width
                radius: width / 2
                visible: part.castsShadow
                color: Look.shadow
                transform: Scale { origin.y: 100; yScale: 0.16 }
            }
            Bone {
                id: figure
                x: -part.feet.x
                y: -part.feet.y
                pivot: part.feet

                Bone { id: joint; Picture { id: drawing; detail: Math.abs(part.stretchY) } }
            }
        }
    ]
}
