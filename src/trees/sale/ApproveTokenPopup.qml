import QtQuick
import Kavo

// Lets the game spend one token of the player's wallet for trees.
BasePopup {
    id: popup

    property alias moneyType: approve.moneyType
    property alias icon: spotlight.icon
    property string token
    property alias approvedEvent: approved.eventName

    title: "Approve " + token
    buttons: [
        ActionButton { text: "Later"; onClicked: popup.close() },
        ActionButton {
            id: button
            text: "Approve"
            tone: "primary"

            ApproveMetamaskButton { id: approve; button: button; onAlreadyApproved: popup.close() }
        }
    ]

    BusListener { id: approved; onHeard: popup.close() }

    Spotlight { id: spotlight }
    Sentence { text: `Let the game spend your ${popup.token} to pay for trees. Your wallet asks you to agree.` }
}
