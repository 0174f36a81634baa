import QtQuick
import Kavo

// A figure on a dark pill or plate.
Label {
    fontFamily: Look.displayFont
    fontSize: Look.hudText
    color: Look.light
}
