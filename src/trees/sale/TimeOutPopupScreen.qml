import QtQuick
import Kavo

BasePopup {
    id: popup

    title: "The sale is over"
    buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: popup.close() }

    Spotlight { icon: "icon/hourglass" }
    Sentence { text: "This tree sale has ended. Watch for the next one!" }
}
