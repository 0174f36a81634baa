import QtQuick
import QtQuick.Layouts
import Kavo

// A recycling list in a well, with a note for when it is empty.
RecyclingList {
    id: list

    property alias emptyText: note.text
    property alias emptyIcon: note.icon
    property alias color: background.color
    readonly property alias emptyLabel: note.label

    cellParent: view.contentItem
    spacing: Look.small
    padding: Look.medium
    onJumped: {
        view.cancelFlick()
        view[horizontal ? "contentX" : "contentY"] = scrollPosition
    }

    Rectangle { id: background; anchors.fill: parent; radius: Look.cardRadius; color: Look.well }
    // Square and opaque, so that the renderer skips whatever lies under the well while the cells move.
    Rectangle {
        anchors { fill: parent; topMargin: Look.cardRadius; bottomMargin: Look.cardRadius }
        color: background.color
        visible: color.a === 1
    }
    EmptyNote { id: note; anchors.centerIn: parent; visible: list.count === 0 && text !== "" && !list.refused }
    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: list.horizontal ? list.contentLength : width
        contentHeight: list.horizontal ? height : list.contentLength
        flickableDirection: list.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        maximumFlickVelocity: 6000
        // Cells in whole-pixel places are drawn without being resampled.
        pixelAligned: true
        clip: true
        onContentXChanged: list.scrollPosition = contentX
        onContentYChanged: list.scrollPosition = contentY
    }
    // A scroll moves all that is on view: one rectangle to redraw is cheaper than the pieces of every cell.
    RepaintCover { anchors.fill: view; position: list.scrollPosition }
    ScrollThumb { view: view }
    // Above the view, so that its button takes the taps.
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(560, list.width - 2 * Look.medium)
        visible: list.refused && list.count === 0
        spacing: Look.medium

        Sentence { Layout.fillWidth: true; color: Look.soft; text: "This list could not be loaded." }
        ActionButton { Layout.alignment: Qt.AlignHCenter; text: "Try again"; icon: "icon/refresh"; onClicked: list.Retry() }
    }
}
