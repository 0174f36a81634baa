import QtQuick
import Kavo

// The gold frame of the picked card. A selection member in its braces shows and hides it.
Rectangle {
    anchors { fill: parent; margins: -Look.tiny }
    radius: Look.cardRadius + Look.tiny
    color: "transparent"
    border { color: Look.accentShade; width: 6 }
}
