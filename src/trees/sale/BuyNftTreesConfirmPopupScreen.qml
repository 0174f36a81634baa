import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Buy trees?"
    confirmText: "Buy"

    ConfirmBuyTreeButton { button: popup.confirmButton }
    OpenInfoPopupButton {
        button: popup.confirmButton
        title: "Continue in your wallet"
        content: "Your wallet makes the purchase. Your trees arrive when the server announces it."
    }
    Closes { button: popup.confirmButton; screen: UIId.BuyNftTreePopup }

    Spotlight { icon: "tree/stall" }
    Sentence {
        id: question
        objectName: "buy question"
        fontSize: Look.headingText

        ConfirmBuyTreeText { text: question; textFormat: "Buy {0} trees?"; textDefault: "Buy one tree?" }
    }
    Sentence { text: "Your wallet asks you to approve the payment. The trees arrive on your farm once it goes through."; color: Look.soft }
}
