import QtQuick

// A part of a cut-out figure. It covers its parent's canvas, carries its children, and moves about `pivot`.
Item {
    id: bone

    property point pivot
    property real angle: 0
    property real stretchX: 1
    property real stretchY: 1

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    transform: [
        Scale { origin.x: bone.pivot.x; origin.y: bone.pivot.y; xScale: bone.stretchX; yScale: bone.stretchY },
        Rotation { origin.x: bone.pivot.x; origin.y: bone.pivot.y; angle: bone.angle }
    ]
}
