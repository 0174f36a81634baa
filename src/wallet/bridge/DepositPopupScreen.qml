import QtQuick
import QtQuick.Layouts
import Kavo

BridgeAmountPopup {
    id: popup

    title: "Deposit"
    invitation: "How much Pebran do you bring from your wallet into the game?"
    actionText: "Deposit"

    DepositPopupController {
        screenId: ScreenID.DepositPopup
        depositButton: popup.actionButton
        depositValueInput: popup.field
    }
    OpenInfoPopupButton {
        button: popup.actionButton
        title: "Continue in your wallet"
        content: "Your wallet makes the deposit. Your Pebran in the game changes when the server announces it."
    }
    DepositInputReflector {
        depositInput: popup.field
        statusText: popup.status
        buttonInteractReflector: popup.reflector
        orangeColorCode: Look.loss.toString().slice(1)
    }

    Caption {
        Layout.fillWidth: true
        text: "Your wallet signs the transfer. The balance in the game moves once the chain has it."
        fontSize: Look.captionText
        wrap: true
    }
}
