import QtQuick
import Kavo

// The stars of the enclosing card's hero, over the six that it can have.
Item {
    id: stars

    property real size: 20

    implicitWidth: 6 * size
    implicitHeight: size

    // Plain pictures, not a repeater's: a list makes many cards at once, and a repeater's copies cost twice as much.
    Row {
        Picture { width: stars.size; height: stars.size; sprite: "icon/star-empty" }
        Picture { width: stars.size; height: stars.size; sprite: "icon/star-empty" }
        Picture { width: stars.size; height: stars.size; sprite: "icon/star-empty" }
        Picture { width: stars.size; height: stars.size; sprite: "icon/star-empty" }
        Picture { width: stars.size; height: stars.size; sprite: "icon/star-empty" }
        Picture { width: stars.size; height: stars.size; sprite: "icon/star-empty" }
    }
    Row {
        VisualQuantityDisplayer {
            id: displayer
            sizeContent: Qt.size(stars.size, stars.size)
            contentTemplate: Picture { sprite: "icon/star" }
        }
        HeroVisualStartDisplayer { startDisplayer: displayer }
    }
}
