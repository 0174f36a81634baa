import QtQuick
import Kavo

BasePopup {
    id: popup

    title: "Sold out"
    buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: popup.close() }

    Spotlight { icon: "tree/stall" }
    Sentence { text: "Every tree of this sale has found a farm. Watch for the next sale!" }
}
