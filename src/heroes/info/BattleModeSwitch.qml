import QtQuick
import Kavo

// Two sides of one switch: PvE off, PvP on. The gold side is the roster's present view.
Toggle {
    id: toggle

    implicitWidth: 248
    implicitHeight: Look.touch

    ToggleOnClickSoundEffect { buttonSoundEffectConfig: Effects.clickSound }

    Picture {
        anchors { fill: parent; margins: Look.small }
        sprite: "ui/pill"
        borders: [24, 0, 24, 0]
    }
    Plate {
        x: toggle.isOn ? toggle.width / 2 : Look.small
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.width / 2 - Look.small
        height: toggle.height - 2 * Look.medium
        radius: height / 2
        color: Look.accent

        Behavior on x { NumberAnimation { duration: Look.releaseMs; easing.type: Easing.OutBack } }
    }
    Heading {
        x: Look.small
        width: toggle.width / 2 - Look.small
        height: toggle.height
        align: Qt.AlignHCenter
        text: "PvE"
        color: toggle.isOn ? Look.light : Look.ink
    }
    Heading {
        x: toggle.width / 2
        width: toggle.width / 2 - Look.small
        height: toggle.height
        align: Qt.AlignHCenter
        text: "PvP"
        color: toggle.isOn ? Look.ink : Look.light
    }
}
