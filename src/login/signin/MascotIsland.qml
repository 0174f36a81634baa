import QtQuick
import Kavo

// A floating island with a few heroes on it. The item's origin is the middle of the lawn.
Item {
    id: isle

    default property alias standing: lawn.data
    property real size: 360
    property alias sprite: island.sprite
    property alias period: floating.durationFloating

    Item {
        FloatingObject { id: floating; distanceFloating: 0.08 }
        // At the device's pixels, so that each step of the float copies it rather than resamples it.
        GraphicGroup {
            Picture { id: island; x: -width / 2; y: -height * 0.2; width: isle.size; height: isle.size * 230 / 320; sprite: "world/island-a" }
        }
        Item { id: lawn }
    }
}
