import QtQuick
import QtQuick.Layouts
import Kavo

// The look of a popup: a scrim, and a titled panel with a column of content above a row of buttons.
// A screen uses `BasePopup`; this alone serves a panel that its own screen shows and hides.
Item {
    id: dialog

    default property alias content: column.data
    // Left to right, the confirming one last.
    property alias buttons: buttonRow.data
    property alias title: ribbon.text
    property alias spacing: column.spacing
    property real panelWidth: 608
    // The panel is as tall as its content unless this is set.
    property real panelHeight: body.implicitHeight + body.anchors.topMargin + body.anchors.bottomMargin
    property bool closable: true
    // Set while another popup lies over this one, whose cross alone is then shown.
    readonly property bool covered: !backKey.isLast
    property bool dimmed: true
    // Set while its closing plays, so that a second press of the back key closes nothing twice.
    property bool leaving: false
    readonly property alias titleLabel: ribbon.label
    readonly property alias closeButton: close
    readonly property alias panel: panel
    readonly property alias scrim: scrim

    signal closeClicked

    anchors.fill: parent

    // The phone's back key does what the cross of the popup on top does, and nothing while it has none. Pressed while
    // the popup still opens, it closes it at once: the player has seen enough of it to want it gone.
    OnPressKeyDownLastEvent { id: backKey; onPress: if (dialog.closable && !dialog.leaving) dialog.closeClicked() }

    Rectangle {
        id: scrim
        anchors.fill: parent
        visible: dialog.dimmed
        color: Look.scrim

        PointerArea { anchors.fill: parent }
    }
    Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: Look.gap }
        width: dialog.panelWidth
        height: dialog.panelHeight

        ColumnLayout {
            id: body
            anchors { fill: parent; margins: 40; topMargin: 60; bottomMargin: panel.bottomInset }
            spacing: Look.margin

            ColumnLayout { id: column; Layout.fillWidth: true; Layout.fillHeight: true; spacing: Look.gap }
            RowLayout {
                id: buttonRow
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                Layout.fillHeight: false
                visible: children.length > 0
                spacing: Look.margin
            }
        }
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: -26; visible: text !== "" }
        CloseButton {
            id: close
            x: parent.width - width + Look.gap
            y: -Look.gap
            visible: dialog.closable && !dialog.covered
            onClicked: dialog.closeClicked()
        }
    }
}
