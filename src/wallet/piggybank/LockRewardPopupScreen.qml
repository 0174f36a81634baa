import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    id: page

    component Total: ColumnLayout {
        property alias name: caption.text
        property alias icon: figure.icon
        readonly property alias label: figure.label

        Layout.fillWidth: true
        spacing: Look.tiny

        Caption { id: caption; fontSize: Look.captionText }
        Amount { id: figure; icon: "icon/pebran"; size: Look.titleText }
    }

    title: "Piggy bank"
    navigator: UIId.BankNavigator

    Well {
        Layout.fillHeight: false
        padding: Look.gap

        RowLayout {
            spacing: Look.margin

            Icon { size: 80; sprite: "bank/piggy" }
            Total {
                id: locked
                objectName: "locked total"
                name: "Locked"

                TotalBlockedRewardText { claimYetText: locked.label }
            }
            Total {
                id: claimed
                objectName: "claimed total"
                name: "Claimed so far"

                TotalClaimedRewardText { claimText: claimed.label }
            }
            Caption {
                Layout.preferredWidth: 250
                text: "Rewards rest here for a few days. Claim each day once its lock opens."
                fontSize: Look.captionText
                wrap: true
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            id: days
            objectName: "locked days"
            anchors.fill: parent
            spacing: Look.small

            // The detail of the open day, which moves under its row.
            ScrollList {
                objectName: "day sources"
                Layout.fillWidth: true
                Layout.leftMargin: Look.large
                Layout.preferredHeight: Math.min(count, 3) * (cellSize + spacing) + 2 * padding - spacing
                color: Look.edge

                RewardSourceAllViewer { rewardHistoryAllViewer: viewer; cellViewTemplate: LockRewardSourceCell {} }
            }
        }
        RewardHistoryAllViewer {
            id: viewer
            contentParent: days.column
            rowTemplate: LockRewardDayRow {}
        }
        EmptyNote {
            id: empty
            anchors.centerIn: parent
            icon: "icon/piggy"
            text: "Nothing is locked. Win battles to fill the piggy bank."
        }
        HistoryViewerEmpty { emptyObject: empty }
    }
}
