import QtQuick
import Kavo

BasePopup {
    id: popup

    title: "Not on the list"
    buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: popup.close() }

    Spotlight { icon: "icon/lock" }
    Sentence { text: "Only wallets on the white list may buy trees for now. Come back when the sale opens to everyone." }
}
