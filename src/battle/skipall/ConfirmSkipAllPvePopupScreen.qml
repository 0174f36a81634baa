import QtQuick
import QtQuick.Layouts
import Kavo

// Asks before the server fights every PvE battle that the energy allows, all at once.
BaseConfirmPopup {
    id: popup

    title: "Skip All Battles?"
    confirmText: "Skip all"

    SkipAllBattleConfirmPanel { okButton: popup.confirmButton }

    Spotlight { icon: "icon/skip" }
    Sentence { text: "Your team fights every PvE battle that your energy allows, at once. You see the report when they are done." }
}
