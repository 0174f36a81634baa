import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Fuse these heroes?"
    confirmText: "Fuse"
    confirmButton.objectName: "confirm fusion"

    FusionButton { button: popup.confirmButton }
    OpenInfoPopupButton {
        button: popup.confirmButton
        title: "Continue in your wallet"
        content: "Your wallet makes the fusion. Your heroes change when the server announces it."
    }
    HeroSelectionCards { selection: "FusionHeroes"; heroVisuals: [main.visual, support.visual] }

    Well {
        padding: Look.margin

        RowLayout {
            spacing: Look.large
            Layout.alignment: Qt.AlignHCenter

            HeroPortrait { id: main; size: 132 }
            Icon { sprite: "icon/plus"; size: 56 }
            HeroPortrait { id: support; size: 132 }
        }
    }
    Sentence {
        id: gains
        objectName: "fusion gains"

        HeroVisualNextStarText { coreView: main.visual; text: gains; textFormat: "The main hero rises to {0} stars."; defaultString: "" }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.large

        Caption { id: cap; HeroVisualNextMaxLevelText { coreView: main.visual; text: cap; textFormat: "Top level {0}"; defaultString: "" } }
        Caption {
            id: parts
            HeroVisualNextLevelUpBodyPartCountText { coreView: main.visual; text: parts; textFormat: "{0} body parts rise"; defaultString: "" }
        }
    }
    Sentence { color: Look.loss; fontSize: Look.hudText; text: "The support hero is used up for good." }
}
