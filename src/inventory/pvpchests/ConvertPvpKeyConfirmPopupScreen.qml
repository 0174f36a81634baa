import QtQuick
import QtQuick.Layouts
import Kavo

// Asks before every key is traded for its chest's reward.
BaseConfirmPopup {
    id: popup

    title: "Open All?"
    confirmText: "Open all"

    ConvertPvpKeyRequestButton { button: popup.confirmButton }

    Spotlight { icon: "item/key-gold" }
    Sentence { id: question; text: "Open a chest with each of your keys, all at once?" }
    Amount { id: keys; objectName: "keys to convert"; Layout.alignment: Qt.AlignHCenter; icon: "item/key-gold"; size: Look.titleText; PlayerPvpKeyText { text: keys.label } }
}
