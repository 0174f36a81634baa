import QtQuick
import Kavo

// A hero who stands on the title and loading screens, breathes and waves. The item's origin is at the hero's feet.
Item {
    id: mascot

    property string element
    property int look: 1
    property real size: 240
    property bool facesLeft: false
    // Where in its breath the hero starts, from 0 to 1, so that a group does not move as one.
    property real phase: 0
    // A breath is slow and a few pixels deep: it steps at the ambient pace, with all else that moves slowly, through
    // nine poses, and the hero is drawn anew only when the pose changes rather than at every frame.
    readonly property real breath: Math.round(4 * Math.sin((ambient.time / Look.breathSeconds + phase) * 2 * Math.PI)) / 4
    readonly property real detail: size / 400

    function art(part) {
        return `hero/${part}-${element}-${look}`
    }

    AmbientClock { id: ambient }

    // Each pose is painted once, as one picture, and copied at every later step of the breath.
    GraphicGroup {
        keeps: 9

        Item {
            x: -200
            y: -380
            width: 400
            height: 400
            transform: Scale {
                origin { x: 200; y: 380 }
                xScale: mascot.facesLeft ? -yScale : yScale
                yScale: mascot.size / 400
            }

            Bone { pivot: "200,260"; y: 2 * mascot.breath; Picture { sprite: mascot.art("deco"); detail: mascot.detail } }
            Bone { pivot: "236,250"; angle: -5 * mascot.breath; Picture { sprite: mascot.art("back-hand"); detail: mascot.detail } }
            Picture { sprite: mascot.art("legs"); detail: mascot.detail }
            Picture { sprite: mascot.art("body"); detail: mascot.detail; y: 2 * mascot.breath }
            Bone {
                pivot: "200,226"
                y: 4 * mascot.breath
                angle: mascot.breath
                Picture { sprite: mascot.art("face"); detail: mascot.detail }
                Picture { sprite: mascot.art("hair"); detail: mascot.detail }
            }
            Bone { pivot: "164,250"; angle: 6 * mascot.breath; Picture { sprite: mascot.art("front-hand"); detail: mascot.detail } }
        }
    }
}
