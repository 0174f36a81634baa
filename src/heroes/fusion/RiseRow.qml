import QtQuick
import QtQuick.Layouts
import Kavo

// A figure that a fusion raises: its name, what it is, and what it becomes.
RowLayout {
    property alias name: caption.text
    readonly property alias before: before
    readonly property alias after: after

    Caption { id: caption; Layout.fillWidth: true }
    Heading { id: before; fontSize: Look.labelText }
    Icon { sprite: "icon/chevron-right"; size: 24 }
    Heading { id: after; fontSize: Look.labelText; color: Look.gain }
}
