import QtQuick
import Kavo

// A screen that is a dialog: it pops in and out, and its cross closes it.
Dialog {
    id: popup

    readonly property alias ui: ui

    function close() {
        closing.send()
    }

    onCloseClicked: close()

    UIObject { id: ui }
    UIRequest { id: closing; action: UIAction.Close; uiId: ui.uiId; haveAnimation: true }
    UIAnimator { config: UIAnimatorConfig { animationName: UIAnimationNames {} delayClose: Look.popupOutSeconds } }
    TriggerAnimator {
        Clip { name: "default" }
        Clip {
            name: "open"
            Keyframes { target: popup; property: "opacity"; keys: [[0, 0], [Look.popupInSeconds / 2, 1]] }
            Keyframes { target: popup.panel; property: "scale"; keys: [[0, 0.85], [Look.popupInSeconds, 1, Easing.OutBack]] }
            // The tap that opened it, given twice, must not land on a button of it before the player has seen it.
            Keyframes { target: popup.panel; property: "enabled"; keys: [[0, false], [Look.popupInSeconds, true]] }
        }
        Clip {
            name: "close"
            Keyframes { target: popup; property: "opacity"; keys: [[0, 1], [Look.popupOutSeconds, 0, Easing.InQuad]] }
            Keyframes { target: popup.panel; property: "scale"; keys: [[0, 1], [Look.popupOutSeconds, 0.85, Easing.InQuad]] }
            // A second tap must not confirm again.
            Keyframes { target: popup.panel; property: "enabled"; keys: [[0, false]] }
            Keyframes { target: popup; property: "leaving"; keys: [[0, true]] }
        }
    }
}
