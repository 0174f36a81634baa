import QtQuick
import Kavo

// One of several tabs; the selected one is gold.
ActionButton {
    property bool selected: false

    implicitWidth: 200
    tone: selected ? "primary" : "secondary"
    label.fontSize: Look.labelText
}
