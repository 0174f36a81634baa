import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Pay for care?"
    confirmText: "Pay"

    SetTotalFruits { button: popup.confirmButton }
    Closes { button: popup.confirmButton; screen: UIId.TreeCarePopup }

    Spotlight { icon: "tree/watering-can" }
    Sentence {
        objectName: "care price"
        fontSize: Look.headingText

        CareTreeConfirmPopupText { textFormat: "Pay {0:N0} {1} for this care?" }
    }
    Sentence { text: "The fruits it brings grow on the tree."; color: Look.soft }
}
