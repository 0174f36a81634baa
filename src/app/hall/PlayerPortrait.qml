import QtQuick
import Kavo

// The player's avatar in a golden ring.
Plate {
    id: portrait

    property real size: 84

    width: size
    height: size
    radius: size / 2
    color: Look.accent

    Plate { anchors { fill: parent; margins: portrait.size / 14 } radius: width / 2; color: Look.frameLight }
    Picture {
        anchors { fill: parent; margins: portrait.size / 14 + Look.outline }
        sprite: "icon/hero-unknown"
        maskRadius: width / 2
    }
}
