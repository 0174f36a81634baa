import QtQuick
import Kavo

// One of two heroes that are picked together: its face, its name, a line about it, and a cross that empties the
// place. Members in its braces join the hero's card.
Plate {
    id: slot

    default property alias members: portrait.data
    property alias role: roleText.text
    property alias note: noteText
    readonly property alias visual: portrait.visual
    readonly property alias eraseButton: erase

    implicitHeight: 84
    color: Look.paper

    HeroPortrait { id: portrait; x: Look.small; anchors.verticalCenter: parent.verticalCenter; size: 60 }
    Heading {
        id: roleText
        anchors { left: portrait.right; leftMargin: Look.small; right: erase.left; rightMargin: Look.tiny; top: parent.top; topMargin: Look.medium }
        fontSize: Look.labelText
    }
    Caption {
        id: noteText
        anchors { left: roleText.left; right: roleText.right; bottom: parent.bottom; bottomMargin: Look.medium }
        fontSize: Look.captionText
    }
    IconButton {
        id: erase
        objectName: "empty " + slot.role
        anchors { right: parent.right; rightMargin: Look.tiny; verticalCenter: parent.verticalCenter }
        // Smaller than its reach, which stays a full touch target, so that the line beside it keeps its size.
        implicitWidth: 56
        implicitHeight: 56
        icon: "icon/close"
        tone: "danger"

        HeroVisualActiveSetter { coreView: portrait.visual }
    }
}
