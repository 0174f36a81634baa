import QtQuick
import QtQuick.Layouts
import Kavo

// A sunken area on paper that holds a column of content.
Rectangle {
    id: well

    default property alias content: column.data
    property int padding: Look.gap
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Look.cardRadius
    color: Look.well

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: well.padding }
        spacing: Look.medium
    }
}
