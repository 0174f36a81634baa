import QtQuick
import Kavo

// The player's wins, one after another.
BaseScreen {
    id: popup

    Rectangle {
        anchors.fill: parent
        color: Look.scrim

        PointerArea { anchors.fill: parent }
    }
    OpenLotteryRewardInfoPanelHandler {
        lotteryRewardInfoPanelTemplate: LotteryWinPanel {}
        request: UIRequest { action: UIAction.Close; uiId: UIId.WinLotteryPopup }
    }
}
