import QtQuick
import Kavo

// The title on the top edge of a panel.
Picture {
    property alias text: title.text
    readonly property alias label: title

    width: Math.max(400, title.implicitWidth + 180)
    sprite: "ui/title-ribbon"
    borders: [80, 0, 80, 0]

    Heading {
        id: title
        anchors { fill: parent; leftMargin: 84; rightMargin: 84; bottomMargin: 10 }
        fontSize: Look.titleText
        color: Look.light
        align: Qt.AlignHCenter
    }
}
