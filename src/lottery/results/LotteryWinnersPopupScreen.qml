import QtQuick
import QtQuick.Layouts
import Kavo

// The winners of the last draw: the jackpot, then the daily ranks.
BasePopup {
    title: "Last draw's winners"
    panelWidth: 760
    panelHeight: 620

    LotteryWinnersPopupController { screenId: ScreenID.LotteryWinnersPopup }

    Sentence { text: "Every ticket is a hero's number. These won the draw that has just ended." }
    ScrollList {
        id: winners
        objectName: "winners"
        Layout.fillWidth: true
        Layout.fillHeight: true
        cellSize: 64
        emptyText: "Nobody won the last draw."
        emptyIcon: "icon/trophy"

        LatestWinnersPanel { scroller: winners; cellViewTemplate: LotteryWinnerRow {} }
    }
}
