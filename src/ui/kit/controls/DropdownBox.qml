pragma ComponentBehavior: Bound
import QtQuick
import Kavo

// Shows the chosen option, and unfolds the others below itself. Raise its `z` above what it unfolds over.
Dropdown {
    id: dropdown

    implicitWidth: 300
    implicitHeight: 72

    Plate { anchors.fill: parent; color: Look.frame }
    Heading {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: 64 }
        text: dropdown.options[dropdown.value] ?? ""
        fontSize: Look.labelText
        color: Look.light
    }
    Icon {
        anchors { right: parent.right; rightMargin: Look.gap; verticalCenter: parent.verticalCenter }
        sprite: "icon/chevron-down"
        rotation: dropdown.expanded ? 180 : 0
    }
    PointerArea {
        // A tap anywhere else folds the list.
        anchors { fill: parent; margins: -4000 }
        visible: dropdown.expanded
        onClicked: dropdown.expanded = false
    }
    Plate {
        y: dropdown.height + Look.tiny
        width: dropdown.width
        height: choices.height
        visible: dropdown.expanded

        Column {
            id: choices

            Repeater {
                model: dropdown.options

                TapButton {
                    id: choice

                    required property int index
                    required property string modelData

                    width: dropdown.width
                    height: Look.touch
                    onClicked: {
                        dropdown.expanded = false
                        dropdown.value = index
                    }

                    Rectangle {
                        anchors { fill: parent; margins: Look.small }
                        visible: choice.index === dropdown.value
                        radius: Look.small
                        color: Look.accent
                    }
                    Heading {
                        anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
                        text: choice.modelData
                        fontSize: Look.labelText
                    }
                }
            }
        }
    }
}
