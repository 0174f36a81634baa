import QtQuick
import Kavo

// A figure on a dark pill or plate.
Label {
    fontFamily: Look.displayFont
    fontSize: Look.hudText
    color: Look.light
    // A balance may run to ten digits, and is read whole.
    smallestScale: 0.5
}
