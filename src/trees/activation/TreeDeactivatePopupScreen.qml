import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Deactivate?"
    confirmText: "Deactivate"
    confirmTone: "danger"

    DataCoreView { id: selected }
    SelectedTree { owner: selected }
    DeactivateTreeConfirmButton { button: popup.confirmButton }

    Spotlight { icon: "tree/plot" }
    Sentence {
        id: question
        fontSize: Look.headingText

        DataTextView { coreView: selected; text: question; memberNames: ["id"]; format: "Take the hero off tree #{0}?" }
    }
    Sentence { text: "The tree grows no fruit until a hero is planted on it again."; color: Look.soft }
}
