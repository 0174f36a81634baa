import QtQuick
import QtQuick.Layouts
import Kavo

// Running text on paper, centred and wrapped.
Label {
    Layout.fillWidth: true
    fontFamily: Look.readingFont
    fontSize: Look.labelText
    color: Look.ink
    // The same value under Text's name: the first of Qt's own enums that a scene looks up costs some milliseconds,
    // and the title would look up no other.
    align: Text.AlignHCenter
    wrap: true
}
