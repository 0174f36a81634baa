import QtQuick
import Kavo

// Headings, button labels and figures.
Label {
    fontFamily: Look.displayFont
    fontWeight: Font.ExtraBold
    fontSize: Look.headingText
    color: Look.ink
}
