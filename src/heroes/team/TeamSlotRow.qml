import QtQuick
import QtQuick.Layouts
import Kavo

// One place of the battle team: the hero's face, its role and level, and a cross that empties the place.
Plate {
    id: row

    property alias role: roleText.text
    property alias slotIndex: eraser.slotIndex
    readonly property alias visual: portrait.visual

    Layout.fillWidth: true
    implicitHeight: 76
    color: Look.paper

    HeroPortrait { id: portrait; x: Look.small; anchors.verticalCenter: parent.verticalCenter; size: 60 }
    Heading {
        id: roleText
        anchors { left: portrait.right; leftMargin: Look.medium; right: erase.left; top: parent.top; topMargin: Look.small }
        fontSize: Look.labelText
    }
    Caption {
        id: level
        anchors { left: roleText.left; right: roleText.right; bottom: parent.bottom; bottomMargin: Look.small }
        fontSize: Look.captionText

        HeroVisualLevelText { coreView: portrait.visual; text: level; textFormat: "Level {0}"; defaultString: "Pick a hero" }
    }
    IconButton {
        id: erase
        objectName: "empty " + row.role
        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
        implicitWidth: 64
        implicitHeight: 64
        icon: "icon/close"
        tone: "danger"

        BattleHeroSelectEraser { id: eraser; eraseButton: erase }
        HeroVisualActiveSetter { coreView: portrait.visual }
    }
}
