import QtQuick
import Kavo

// A sheet of paper in a violet frame. Content keeps `inset` from its sides and top, and `bottomInset` from its bottom.
Picture {
    readonly property int inset: 36
    readonly property int bottomInset: 44

    sprite: "ui/panel"
    borders: [44, 48, 44, 48]

    PointerArea { anchors.fill: parent }
}
