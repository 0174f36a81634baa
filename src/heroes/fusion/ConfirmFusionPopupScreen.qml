import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Fuse these heroes?"
    confirmText: "Fuse"
    confirmButton.objectName: "confirm fusion"

    FusionButton { button: popup.confirmButton }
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
    Sentence { text: "The main hero gains a star. The support hero is used up for good." }
}
