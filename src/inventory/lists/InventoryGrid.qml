import QtQuick
import QtQuick.Layouts
import Kavo

// The grid of one tab: rows of three cards that scroll, with the scroll mark in the room at their right.
ScrollList {
    objectName: "grid"
    Layout.preferredWidth: 3 * Look.bagCardWidth + 2 * Look.small + 2 * Look.medium + Look.small
    Layout.fillHeight: true
    emptyIcon: "icon/bag"
}
