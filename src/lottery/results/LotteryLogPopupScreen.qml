import QtQuick
import QtQuick.Layouts
import Kavo

// Everybody's jackpots of the last days, the newest first.
BasePopup {
    title: "Jackpots"
    panelWidth: 760
    panelHeight: 620

    Sentence { text: "Each draw gives the jackpot to one ticket." }
    ScrollList {
        id: jackpots
        objectName: "jackpots"
        Layout.fillWidth: true
        Layout.fillHeight: true
        cellSize: 64
        emptyText: "No jackpot has been won yet."
        emptyIcon: "lottery/jackpot"

        LotteryLogPanel { scroller: jackpots; cellViewTemplate: LotteryJackpotRow {} }
    }
}
