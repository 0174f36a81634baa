import QtQuick
import QtQuick.Layouts
import Kavo

// A column of content that scrolls when it is taller than its place.
Item {
    default property alias content: column.data
    property alias spacing: column.spacing
    // Where code puts the rows that it makes.
    readonly property alias column: column

    implicitHeight: column.implicitHeight
    onVisibleChanged: view.contentY = 0

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height
        clip: true

        ColumnLayout { id: column; width: view.width - Look.medium; spacing: Look.medium }
    }
    ScrollThumb { view: view }
}
