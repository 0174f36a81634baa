import QtQuick
import QtQuick.Layouts
import Kavo

NoticePopup {
    id: popup

    title: "Disconnected"
    icon: "icon/plug"
    buttons: ActionButton {
        id: reconnect
        tone: "primary"
        icon: "icon/refresh"

        ReconnectButton {}
        ReconnectButtonText { text: reconnect.label }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.tiny

        Caption { text: "Lost at"; color: Look.soft }
        Caption { objectName: "lost at"; color: Look.soft; NowDateTimeText { timeType: TimeType.Local; dateFormat: "HH:mm" } }
    }
    Sentence {
        DisconnectReasonText {
            unreachableText: "The game cannot reach its server. Check your connection and try again."
            replacedText: "Your account has been signed in on another device."
        }
    }
}
