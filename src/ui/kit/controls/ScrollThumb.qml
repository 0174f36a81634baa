import QtQuick
import Kavo

// The thin mark beside scrolling content that shows there is more.
Rectangle {
    required property Flickable view
    readonly property bool sideways: view.flickableDirection === Flickable.HorizontalFlick
    readonly property real room: (sideways ? view.width : view.height) - 2 * Look.small
    readonly property real shown: sideways ? view.width / view.contentWidth : view.height / view.contentHeight
    readonly property real length: Math.max(room * shown, Look.large)
    readonly property real passed: sideways ? view.contentX / (view.contentWidth - view.width)
                                            : view.contentY / (view.contentHeight - view.height)
    readonly property real along: shown < 1 ? Look.small + (room - length) * Math.min(Math.max(passed, 0), 1) : 0

    x: sideways ? along : view.width - 7
    y: sideways ? view.height - 7 : along
    width: sideways && visible ? length : 5
    height: !sideways && visible ? length : 5
    visible: shown < 1
    radius: 2.5
    color: Qt.alpha(Look.frame, 0.6)
}
