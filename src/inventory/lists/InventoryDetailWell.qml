import QtQuick
import QtQuick.Layouts
import Kavo

// The well beside a tab's grid that shows the picked thing.
Well {
    default property alias content: area.data

    objectName: "details"
    Layout.fillWidth: true
    Layout.fillHeight: true
    padding: Look.gap

    Item {
        id: area
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
