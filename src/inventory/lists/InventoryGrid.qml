import QtQuick
import QtQuick.Layouts
import Kavo

// The grid of one tab: rows of three cards that scroll.
ScrollList {
    objectName: "grid"
    Layout.preferredWidth: 3 * 144 + 2 * Look.medium + 2 * Look.medium + Look.gap
    Layout.fillHeight: true
    emptyIcon: "icon/bag"
}
