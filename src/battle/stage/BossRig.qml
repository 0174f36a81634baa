import QtQuick
import Kavo

// A boss cut into parts on its 480 x 400 canvas: it breathes while idle, flinches when hurt and topples when it falls.
Item {
    id: boss

    property string name
    property alias identity: model.identity
    property point backPivot
    property point armLeftPivot
    property point armRightPivot
    property point facePivot
    property bool hasTop: false

    width: 480
    height: 400

    BossModel { id: model; rig: rig }
    BossHurtSound { audioClip: "boss-hurt"; dieClip: "boss-down" }

    Bone {
        id: body
        pivot: Qt.point(240, 388)

        Bone { id: back; pivot: boss.backPivot; Picture { anchors.fill: parent; sprite: `boss/${boss.name}-back` } }
        Bone { id: armLeft; pivot: boss.armLeftPivot; Picture { anchors.fill: parent; sprite: `boss/${boss.name}-arm-left` } }
        Bone { id: armRight; pivot: boss.armRightPivot; Picture { anchors.fill: parent; sprite: `boss/${boss.name}-arm-right` } }
        Picture { anchors.fill: parent; sprite: `boss/${boss.name}-body` }
        Bone {
            id: face
            pivot: boss.facePivot

            Picture { id: calm; anchors.fill: parent; sprite: `boss/${boss.name}-face` }
            Picture { id: hurt; anchors.fill: parent; sprite: `boss/${boss.name}-face-hurt`; opacity: 0 }
            Picture { id: down; anchors.fill: parent; sprite: `boss/${boss.name}-face-down`; opacity: 0 }
        }
        Bone {
            id: top
            pivot: Qt.point(110, 130)
            visible: boss.hasTop

            Picture { anchors.fill: parent; sprite: boss.hasTop ? `boss/${boss.name}-top` : "" }
        }
    }
    Rig {
        id: rig

        Clip {
            name: "idle"
            Keyframes { target: body; property: "stretchY"; keys: [[0, 1], [0.9, 1.03], [1.8, 1]] }
            Keyframes { target: body; property: "stretchX"; keys: [[0, 1], [0.9, 0.985], [1.8, 1]] }
            Keyframes { target: armLeft; property: "angle"; keys: [[0, 0], [0.9, -5], [1.8, 0]] }
            Keyframes { target: armRight; property: "angle"; keys: [[0, 0], [0.9, 5], [1.8, 0]] }
            Keyframes { target: back; property: "angle"; keys: [[0, 0], [0.6, 2], [1.2, -2], [1.8, 0]] }
            Keyframes { target: face; property: "y"; keys: [[0, 0], [0.9, -4], [1.8, 0]] }
            Keyframes { target: top; property: "angle"; keys: [[0, 0], [0.9, -6], [1.8, 0]] }
        }
        Clip {
            name: "hurt"
            Keyframes { target: body; property: "x"; keys: [[0, 0], [0.06, -8], [0.12, 8], [0.18, -6], [0.24, 4], [0.3, 0]] }
            Keyframes { target: body; property: "angle"; keys: [[0, 0], [0.08, 5], [0.6, 0, Easing.OutQuad]] }
            Keyframes { target: armLeft; property: "angle"; keys: [[0, 0], [0.1, -24], [0.6, 0]] }
            Keyframes { target: armRight; property: "angle"; keys: [[0, 0], [0.1, 24], [0.6, 0]] }
            Keyframes { target: top; property: "y"; keys: [[0, 0], [0.1, -30, Easing.OutQuad], [0.4, 0, Easing.OutBounce]] }
            Keyframes { target: calm; property: "opacity"; keys: [[0, 0], [0.55, 0], [0.6, 1]] }
            Keyframes { target: hurt; property: "opacity"; keys: [[0, 1], [0.55, 1], [0.6, 0]] }
        }
        Clip {
            name: "die"
            Keyframes { target: calm; property: "opacity"; keys: [[0, 0], [1.4, 0], [1.5, 1]] }
            Keyframes { target: down; property: "opacity"; keys: [[0, 1], [1.4, 1], [1.5, 0]] }
            Keyframes { target: body; property: "x"; keys: [[0, 0], [0.1, -10], [0.2, 10], [0.3, -8], [0.4, 0]] }
            Keyframes { target: body; property: "angle"; keys: [[0, 0], [0.4, -4], [1.2, 14, Easing.InQuad], [1.5, 14]] }
            Keyframes { target: body; property: "y"; keys: [[0, 0], [0.4, 0], [1.2, 40, Easing.InQuad], [1.5, 40]] }
            Keyframes { target: armLeft; property: "angle"; keys: [[0, 0], [1.2, 40], [1.5, 40]] }
            Keyframes { target: armRight; property: "angle"; keys: [[0, 0], [1.2, -30], [1.5, -30]] }
            Keyframes { target: boss; property: "opacity"; keys: [[0, 1], [0.9, 1], [1.5, 0]] }
        }
    }
}
