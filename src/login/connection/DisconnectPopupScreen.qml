import QtQuick
import Kavo

NoticePopup {
    id: popup

    property bool isReplaced: false

    title: "Disconnected"
    icon: "icon/plug"
    onVisibleChanged: isReplaced = false
    buttons: ActionButton {
        id: reconnect
        tone: "primary"
        icon: "icon/refresh"

        ReconnectButton {}
        ReconnectButtonText { text: reconnect.label }
    }

    BusListener { eventName: "ERRORSomeOneLoginSameAddress"; onHeard: popup.isReplaced = true }

    Sentence {
        text: popup.isReplaced ? "Your account has been signed in on another device."
                               : "The game cannot reach its server. Check your connection and try again."
    }
}
