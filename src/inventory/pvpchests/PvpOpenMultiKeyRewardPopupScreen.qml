import QtQuick
import QtQuick.Layouts
import Kavo

// Chests opened with several keys: one to tap for each, then what they held together.
BasePopup {
    id: popup

    title: "PvP Chests"
    panelWidth: 800
    buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: popup.close() }

    PvpBoxByKeyMultipleRewardPanel { pvpTotalRewardFrame: totals.frame; rewardPanel: cells; chestItemTemplate: cell }
    Component { id: cell; PvpChestRewardCell {} }

    Caption { Layout.fillWidth: true; align: Qt.AlignHCenter; text: "Tap each chest to open it." }
    Item {
        Layout.fillWidth: true
        implicitHeight: 2 * 136 + Look.gap

        GridLayout {
            id: cells
            objectName: "chests"
            anchors.centerIn: parent
            columns: 5
            rowSpacing: Look.gap
            columnSpacing: Look.gap
        }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: Look.gap

            Heading { Layout.alignment: Qt.AlignHCenter; text: "All together"; visible: totals.visible }
            PvpRewardTotals { id: totals; objectName: "chest totals"; Layout.alignment: Qt.AlignHCenter; Node.active: false }
        }
    }
}
