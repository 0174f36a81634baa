import QtQuick
import Kavo

// The stars of the enclosing card's hero, over the six that it can have.
Item {
    id: stars

    property real size: 20

    implicitWidth: 6 * size
    implicitHeight: size

    Row {
        height: stars.size

        Repeater {
            model: 6

            Icon { size: parent ? parent.height : 0; sprite: "icon/star-empty" }
        }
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
