import QtQuick
import Kavo

// A box that is ticked or not, with its sentence.
Toggle {
    id: toggle

    property alias text: sentence.text

    implicitWidth: box.width + Look.gap + sentence.implicitWidth
    implicitHeight: Look.touch

    ToggleOnClickSoundEffect { buttonSoundEffectConfig: Effects.clickSound }

    Plate {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        color: !toggle.interactable ? Look.disabled : toggle.isOn ? Look.safe : Look.well

        Icon { anchors.centerIn: parent; sprite: "icon/check"; visible: toggle.isOn }
    }
    Sentence {
        id: sentence
        anchors { fill: parent; leftMargin: box.width + Look.gap }
        align: Qt.AlignLeft
    }
}
