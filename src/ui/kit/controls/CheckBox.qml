import QtQuick
import Kavo

// A box that is ticked or not, with its sentence.
Toggle {
    id: toggle

    property alias text: sentence.text

    implicitWidth: box.width + Look.gap + sentence.implicitWidth
    implicitHeight: Look.touch
    onIsOnChanged: if (isOn) tickPop.appear()

    ToggleOnClickSoundEffect { buttonSoundEffectConfig: Effects.clickSound }

    Plate {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        color: !toggle.interactable ? Look.disabled : toggle.isOn ? Look.safe : Look.well

        Icon {
            anchors.centerIn: parent
            sprite: "icon/check"
            visible: toggle.isOn

            // The tick pops in.
            AppearingAndDisappearingScaler {
                id: tickPop
                scaleConfig: ScaleConfig { target: 0.3; duration: Look.popupInSeconds; ease: Easing.OutBack; isActiveOnEnable: true }
            }
        }
    }
    Sentence {
        id: sentence
        anchors { fill: parent; leftMargin: box.width + Look.gap }
        // Text's name for it, as in `Sentence`.
        align: Text.AlignLeft
    }
}
