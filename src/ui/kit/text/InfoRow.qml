import QtQuick
import QtQuick.Layouts
import Kavo

// One line of a table: a name on the left, a figure with an optional icon on the right. Components write to `label`.
RowLayout {
    property alias name: caption.text
    property alias icon: amount.icon
    property alias text: amount.text
    property alias color: amount.color
    readonly property Label label: amount.label
    readonly property alias picture: amount.picture

    Layout.fillWidth: true
    spacing: Look.gap

    // The name keeps its room; a figure too long for the rest shrinks instead.
    Caption { id: caption; Layout.fillWidth: true; Layout.minimumWidth: implicitWidth }
    Amount { id: amount; Layout.fillWidth: false; label.smallestScale: 0.5 }
}
