import QtQuick
import QtQuick.Layouts
import Kavo

NoticePopup {
    title: "Maintenance"
    icon: "icon/wrench"
    buttons: ActionButton { text: "Check again"; tone: "primary"; icon: "icon/refresh"; ReconnectButton {} }

    Sentence {
        Layout.maximumHeight: 220
        mayElide: true

        MaintainInfoText { textDefault: "We are working on the game. Please come back in a little while." }
    }
}
