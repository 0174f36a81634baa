import QtQuick
import Kavo

// The name under the drawing of a card in the bag, on one line or two.
Caption {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.tiny; bottomMargin: Look.small }
    height: 52
    wrap: true
    align: Qt.AlignHCenter
    fontFamily: Look.displayFont
    fontSize: Look.captionText
    color: Look.ink
}
