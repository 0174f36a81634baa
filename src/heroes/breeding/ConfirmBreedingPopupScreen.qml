import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Breed these heroes?"
    confirmText: "Breed"
    confirmButton.objectName: "confirm breeding"

    BreedingConfirmPopupController { okButton: popup.confirmButton }
    OpenInfoPopupButton {
        button: popup.confirmButton
        title: "Continue in your wallet"
        content: "Your wallet makes the breeding. The new hero arrives when the server announces it."
    }
    HeroSelectionCards { selection: "BreedingHeroes"; heroVisuals: [first.visual, second.visual] }

    Well {
        padding: Look.margin

        RowLayout {
            spacing: Look.large
            Layout.alignment: Qt.AlignHCenter

            ColumnLayout {
                HeroPortrait { id: first; size: 132 }
                Caption {
                    id: firstId
                    Layout.alignment: Qt.AlignHCenter

                    HeroVisualCombinedIdText { coreView: first.visual; text: firstId; stringFormat: "#"; numberCharacterInText: 6 }
                }
            }
            Icon { sprite: "icon/heart"; size: 56 }
            ColumnLayout {
                HeroPortrait { id: second; size: 132 }
                Caption {
                    id: secondId
                    Layout.alignment: Qt.AlignHCenter

                    HeroVisualCombinedIdText { coreView: second.visual; text: secondId; stringFormat: "#"; numberCharacterInText: 6 }
                }
            }
        }
    }
    Sentence { text: "Each parent uses one of its breedings, and a new hero hatches." }
}
