import QtQuick
import QtQuick.Layouts
import Kavo

// What the battle paid: a fragment, or PvP tickets, or Pebran for the damage and the last hit.
BasePopup {
    id: popup

    title: "Rewards"
    closable: false

    Well {
        objectName: "reward"
        Layout.preferredHeight: 220

        RewardTile { id: fragment; objectName: "fragment"; holds: "fragment"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 150; implicitHeight: 150 }
        RewardTile { id: tickets; objectName: "tickets"; holds: "tickets"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 150; implicitHeight: 150 }
        ColumnLayout {
            id: tokens
            spacing: Look.small

            InfoRow { id: damage; objectName: "for damage"; name: "For damage"; icon: "icon/pebran" }
            InfoRow { id: total; objectName: "total"; name: "Locked in the piggy bank"; icon: "icon/piggy" }
        }
        InfoRow { id: lastHit; objectName: "for the last hit"; name: "For the last hit"; icon: "icon/pebran" }
        RewardBattleInfoPanel {
            totalRewardText: total.label
            damageRewardText: damage.label
            lastHitRewardText: lastHit.label
            itemFragment: fragment.fragmentView
            pvpTicket: tickets.cell.ticketView
            dropItemFragmentObjects: [fragment]
            dropPvPTicketObjects: [tickets]
            dropTokenObjects: [tokens]
            backButton: season
            backRequests: [
                UIRequest { action: UIAction.Close; uiId: UIId.PvpBattleRewardPopup },
                UIRequest { action: UIAction.Switch; uiId: UIId.MainHallWindow; haveAnimation: true },
                UIRequest { action: UIAction.Open; uiId: UIId.ArenaNavigator },
                UIRequest { action: UIAction.Open; uiId: UIId.PvpOverviewPopup; haveAnimation: true }
            ]
        }
    }
    // PvP
    RowLayout {
        id: pvpChest
        objectName: "battle chest"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Look.gap

        Icon {
            id: chestPicture
            size: 96

            PvpRewardChest { rewardChest: chestPicture; goldChest: "chest/gold"; silverChest: "chest/silver" }
        }
        PvpRewardTotals { id: chestTotals; tileSize: 88 }
        PvpOpenChestRewardBattle { pvpTotalRewardFrame: chestTotals.frame }
        Caption {
            id: chestCase
            Layout.preferredWidth: 220
            wrap: true

            PvpRewardCaseContent {
                owner: Owner.Self
                text: chestCase
                defaultString: "This battle's chest"
                outOfLimitFreeReward: "No free rewards are left today."
                disconnect: ""
            }
        }
    }
    ActiveInPvpSetter { target: pvpChest }
    ActiveByPvPCaseSetter { target: chestPicture; owner: Owner.Self }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.gap

        ActionButton {
            objectName: "scores"
            text: "Scores"
            icon: "icon/trophy"

            Opens { screen: UIId.PvpBattleResultPopup }
            Closes { screen: UIId.PvpBattleRewardPopup }
        }
        IconButton { id: season; objectName: "pvp season"; icon: "icon/crown" }
    }
    buttons: BattleLeaveButtons { screen: UIId.PvpBattleRewardPopup; resultScreen: popup.ui }
}
