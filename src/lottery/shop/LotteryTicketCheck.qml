import QtQuick
import Kavo

// Marks a hero who is picked already.
Plate {
    anchors.centerIn: parent
    width: 52
    height: 52
    radius: 26
    color: Look.safe

    Icon { anchors.centerIn: parent; size: 36; sprite: "icon/check" }
}
