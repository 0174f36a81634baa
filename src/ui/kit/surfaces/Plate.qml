import QtQuick
import Kavo

// A small outlined piece of paper: a name plate, or a row of a list.
Rectangle {
    radius: Look.rowRadius
    color: Look.paper
    border { color: Look.ink; width: Look.outline }
}
