import QtQuick
import QtQuick.Layouts
import Kavo

// Running text on paper, centred and wrapped.
Label {
    Layout.fillWidth: true
    fontFamily: Look.readingFont
    fontSize: Look.labelText
    color: Look.ink
    align: Qt.AlignHCenter
    wrap: true
}
