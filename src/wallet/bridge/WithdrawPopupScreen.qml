import QtQuick
import QtQuick.Layouts
import Kavo

BridgeAmountPopup {
    id: popup

    title: "Withdraw"
    invitation: "How much Pebran do you take out to your wallet?"
    actionText: "Withdraw"

    WithdrawPopupController {
        screenId: ScreenID.WithdrawPopup
        withdrawConfig: BankSettings.withdraw
        feeText: fee.label
        formatText: "{0}%"
        withdrawButton: popup.actionButton
        withdrawValueInput: popup.field
    }
    OpenInfoPopupButton {
        button: popup.actionButton
        title: "Continue in your wallet"
        content: "Your wallet makes the withdrawal. Your Pebran in the game changes when the server announces it."
    }
    WithdrawInputReflector {
        withdrawInput: popup.field
        withdrawConfig: BankSettings.withdraw
        statusText: popup.status
        buttonInteractReflector: popup.reflector
        orangeColorCode: Look.loss.toString().slice(1)
        greenColorCode: Look.gain.toString().slice(1)
    }
    WithdrawCheckWidgetActivator {
        onCanWithDrawEvent: hold.Node.active = false
        onCannotWithDrawEvent: hold.Node.active = true
    }

    Well {
        padding: Look.medium
        spacing: Look.tiny

        InfoRow { id: fee; objectName: "fee"; name: "Fee" }
        InfoRow {
            id: limits
            name: "Per withdrawal"

            WithdrawLimitsText { text: limits.label; withdrawConfig: BankSettings.withdraw }
        }
    }
    RowLayout {
        id: hold
        objectName: "withdraw hold"
        Node.active: false
        spacing: Look.small

        Icon { size: 36; sprite: "icon/warning" }
        Caption {
            Layout.fillWidth: true
            text: "Withdrawals are on hold for your account. Try again later."
            fontSize: Look.captionText
            color: Look.loss
            wrap: true
        }
    }
}
