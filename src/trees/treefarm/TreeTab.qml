import QtQuick
import Kavo

// A tab of the tree panel, whose face its component chooses: gold while open.
TapButton {
    id: tab

    property alias text: caption.text
    readonly property alias face: face
    readonly property bool open: face.sprite === "ui/button-primary-normal"

    objectName: text
    implicitWidth: 176
    implicitHeight: Look.touch

    Picture { id: face; anchors { fill: parent; margins: -2; bottomMargin: -6 } borders: [30, 38, 30, 38] }
    Heading {
        id: caption
        anchors { centerIn: parent; verticalCenterOffset: -3 }
        fontSize: Look.labelText
        color: tab.open ? Look.ink : Look.light
    }
}
