import QtQuick
import QtQuick.Layouts
import Kavo

// The ranks of the last daily draw, with what each won.
BasePopup {
    title: "Daily draw"
    panelWidth: 760
    panelHeight: 620

    Sentence { text: "Half of each draw's takings are shared among its fifty best tickets." }
    ScrollList {
        id: ranks
        objectName: "daily winners"
        Layout.fillWidth: true
        Layout.fillHeight: true
        cellSize: 64
        emptyText: "Nobody won the last daily draw."
        emptyIcon: "icon/medal-1"

        LotteryDailyResultPanel { scroller: ranks; cellViewTemplate: LotteryWinnerRow {} }
    }
}
