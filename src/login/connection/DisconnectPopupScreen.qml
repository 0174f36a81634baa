import QtQuick
import QtQuick.Layouts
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

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.tiny

        Caption { text: "Lost at"; color: Look.soft }
        Caption { objectName: "lost at"; color: Look.soft; NowDateTimeText { timeType: TimeType.Local; dateFormat: "HH:mm" } }
    }
    Sentence {
        text: popup.isReplaced ? "Your account has been signed in on another device."
                               : "The game cannot reach its server. Check your connection and try again."
    }
}
