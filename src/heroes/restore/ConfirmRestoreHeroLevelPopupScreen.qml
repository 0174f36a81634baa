import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Restore levels?"
    confirmText: "Restore"
    confirmButton.objectName: "confirm restore"

    RestoreHeroLevelConfirmPopupController { screenId: ScreenID.RestoreHeroLevelConfirmPopup; confirmButton: popup.confirmButton }

    Well {
        padding: Look.margin

        RowLayout {
            spacing: Look.large

            HeroPortrait {
                id: portrait
                size: 132

                PickedHeroView { heroVisual: portrait.visual }
            }
            Heading {
                id: levels
                objectName: "levels on offer"
                Layout.fillWidth: true
                fontSize: Look.titleText

                RestoreLevelsOfferText { text: levels; textFormat: "Level {0} to {1}" }
            }
        }
    }
    Sentence {
        id: question
        objectName: "question"

        RestoreLevelsOfferText { text: question; textFormat: "Spend {2:N0} Pebran to win back these levels?" }
    }
}
