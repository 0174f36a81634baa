import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Restore?"
    confirmText: "Restore"

    RebornTreeConfirmButtonSetter { button: popup.confirmButton; text: shortage }
    RebornTreeConfirmButton { button: popup.confirmButton }
    Closes { button: popup.confirmButton; screen: UIId.TreeRestorePopup }

    Spotlight { icon: "tree/sapling" }
    Sentence {
        id: question
        objectName: "restore question"
        fontSize: Look.headingText

        RebornTreeText { text: question; textFormat: "Pay {0:N0} Pebran to restore this tree?" }
    }
    Sentence { id: shortage; objectName: "restore shortage"; text: "You do not have enough Pebran."; color: Look.loss }
}
