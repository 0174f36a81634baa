import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    id: page

    title: "Bridge"
    navigator: UIId.BankNavigator
    buttons: [
        ActionButton {
            objectName: "deposit"
            text: "Deposit"
            icon: "icon/deposit"
            tone: "safe"

            FeatureGate { featureId: FeatureId.Deposit }
            Opens { screen: UIId.DepositPopup }
        },
        ActionButton {
            id: withdraw
            text: "Withdraw"
            icon: "icon/withdraw"
            tone: "primary"

            FeatureGate { featureId: FeatureId.Withdraw }
            Opens { screen: UIId.WithdrawPopup }
        }
    ]

    BridgePopupController { screenId: ScreenID.BridgePopup; withdrawConfig: BankSettings.withdraw; button: withdraw }

    Well {
        Layout.fillHeight: false
        padding: Look.medium

        RowLayout {
            spacing: Look.gap

            Icon { size: 96; sprite: "bank/bridge" }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Look.tiny

                Caption { text: "Pebran in the game"; fontSize: Look.captionText }
                Amount {
                    id: balance
                    objectName: "game balance"
                    icon: "icon/pebran"
                    size: Look.titleText

                    PebranText { text: balance.label }
                }
            }
            IconButton {
                objectName: "what is the bridge"
                icon: "icon/help"
                onClicked: whatIs.Node.active = true
            }
        }
    }
    Caption { text: "Transactions"; fontSize: Look.captionText }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollList {
            id: transactions
            objectName: "transactions"
            anchors.fill: parent

            TransactionHistoryViewer { cellViewTemplate: TransactionRow {} }
        }
        EmptyNote {
            id: noTransactions
            anchors.centerIn: parent
            icon: "icon/swap"

            TransactionHistoryEmptyText { text: noTransactions.label; formatString: "Nothing has crossed the bridge yet." }
        }
    }

    // Over the whole bank, tabs included.
    Dialog {
        id: whatIs
        parent: page
        anchors.leftMargin: -Look.pageTabsWidth
        Node.active: false
        title: "What is the bridge?"
        onCloseClicked: whatIs.Node.active = false

        WhatIsBridgePopupController { screenId: ScreenID.WhatIsBridgePopup }

        Spotlight { icon: "bank/bridge" }
        Sentence { text: "The bridge moves Pebran between the game and your wallet on the chain." }
        Well {
            InfoRow { name: "Deposit"; icon: "icon/deposit"; text: "wallet to game" }
            InfoRow { name: "Withdraw"; icon: "icon/withdraw"; text: "game to wallet, less a fee" }
        }
        Caption {
            Layout.fillWidth: true
            text: "Each withdrawal has a lower and an upper limit, and the server may hold one back for a while."
            fontSize: Look.captionText
            align: Qt.AlignHCenter
            wrap: true
        }
    }
}
