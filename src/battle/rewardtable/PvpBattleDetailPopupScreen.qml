import QtQuick
import QtQuick.Layouts
import Kavo

// A PvP battle side by side: each player's chest, their scores and the cards that they played.
BasePopup {
    id: popup

    title: "PvP Scores"
    panelWidth: 1100
    spacing: Look.medium
    closable: false
    buttons: ActionButton {
        text: "Back"
        tone: "primary"

        Opens { screen: UIId.PvpBattleResultPopup }
        Closes { screen: UIId.PvpBattleDetailPopup }
    }

    RowLayout {
        spacing: Look.gap

        PvpPlayerSummary { objectName: "my summary"; Layout.fillWidth: true; owner: Owner.Self; name: "You" }
        PvpPlayerSummary { objectName: "rival summary"; Layout.fillWidth: true; owner: Owner.Opponent; name: "Rival" }
    }
    ScrollList {
        id: table
        objectName: "score table"
        Layout.fillWidth: true
        Layout.preferredHeight: 2 * 96 + Look.small + 2 * Look.medium

        PvpBattleRewardStatisticalTable { scroller: table; cellViewTemplate: row }
        Component { id: row; PvpScoreRow {} }
    }
    PvpCardHistory { objectName: "card history"; Layout.alignment: Qt.AlignHCenter }
}
