import QtQuick
import QtQuick.Layouts
import Kavo

// What is wrong with the text in a field. It keeps its room while it is empty, so that the form does not jump.
Caption {
    Layout.fillWidth: true
    Layout.preferredHeight: 28
    color: Look.loss
}
