import QtQuick
import Kavo

// A balance in a top bar. With `canAdd` it shows a plus, and components act on `button`.
Pill {
    id: pill

    property bool canAdd: false
    readonly property alias button: button

    implicitWidth: 160

    TapButton {
        id: button
        objectName: "add " + pill.objectName
        anchors { fill: parent; topMargin: -Look.gap; bottomMargin: -Look.gap }
        visible: pill.canAdd

        Plate {
            x: 30
            y: 42
            width: 26
            height: 26
            radius: 13
            color: Look.safe

            Icon { anchors.centerIn: parent; size: 18; sprite: "icon/plus" }
        }
    }
}
