import QtQuick
import Kavo

BasePopup {
    id: popup

    title: "Not enough trees"
    buttons: ActionButton { text: "Choose again"; tone: "primary"; onClicked: popup.close() }

    Spotlight { icon: "tree/sapling" }
    Sentence {
        id: left
        objectName: "trees left"
        fontSize: Look.headingText

        InsufficientTreesText { text: left; textFormat: "Only {0} trees are left in this sale." }
    }
}
