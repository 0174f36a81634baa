import QtQuick
import Kavo

// A full screen with a title and a back button, which switches to `backTo`. Its content fills the room below them.
BaseScreen {
    id: window

    default property alias content: body.data
    property alias title: heading.text
    property alias backTo: leave.screen
    // Items for the right end of the title bar, such as balances.
    property alias header: headerRow.data
    readonly property alias backButton: back

    UIAnimator { config: UIAnimatorConfig { animationName: UIAnimationNames {} delayClose: Look.screenFadeSeconds } }
    TriggerAnimator {
        Clip { name: "default" }
        Clip {
            name: "open"
            Keyframes { target: window; property: "opacity"; keys: [[0, 0], [Look.screenFadeSeconds, 1]] }
        }
        Clip {
            name: "close"
            Keyframes { target: window; property: "opacity"; keys: [[0, 1], [Look.screenFadeSeconds, 0]] }
            Keyframes { target: window; property: "enabled"; keys: [[0, false]] }
        }
    }

    Item {
        id: body
        anchors { fill: parent; margins: Look.margin; topMargin: back.y + back.height + Look.small; bottomMargin: Look.medium }
    }
    IconButton {
        id: back
        objectName: "back"
        x: Look.margin
        y: Look.medium
        icon: "icon/back"

        Switches { id: leave; screen: UIId.MainHallWindow }
    }
    // The phone's back key does what the back button does, where there is one.
    OnPressKeyDownLastEvent { onPress: if (back.visible && back.enabled) leave.request.send() }
    OutlinedText {
        id: heading
        anchors { left: back.right; leftMargin: Look.gap; verticalCenter: back.verticalCenter; verticalCenterOffset: -3 }
        fontSize: Look.screenTitleText
    }
    Row {
        id: headerRow
        anchors { right: parent.right; rightMargin: Look.margin; verticalCenter: heading.verticalCenter }
        spacing: Look.small
    }
}
