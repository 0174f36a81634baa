import QtQuick
import QtQuick.Layouts
import Kavo

// The stall's counter: the trees on offer, how many to buy, what they cost in Solix and BUSD, and the player's tokens.
BasePopup {
    id: popup

    component Token: RowLayout {
        property alias icon: pill.icon
        property alias coin: balance.coinType
        property alias approveScreen: approveOpens.screen
        readonly property alias approve: approveButton

        spacing: Look.small

        Pill {
            id: pill
            objectName: balance.coinType === CoinType.Solix ? "Solix" : "BUSD"
            implicitWidth: 180

            CoinBalanceText { id: balance; text: pill.label }
        }
        ActionButton {
            id: approveButton
            implicitWidth: 160
            implicitHeight: 64
            text: "Approve"
            label.fontSize: Look.labelText

            Opens { id: approveOpens }
        }
    }

    title: "Buy trees"
    panelWidth: 1000
    buttons: ActionButton {
        id: buy
        text: "Buy"
        tone: "primary"

        BuyTreeButtonSetter { button: buy; waringText: warning; slider: quantity }
        BuyTreeButton {
            button: buy
            buyTreePopup: UIRequest { action: UIAction.Open; uiId: UIId.BuyNftTreesConfirmPopup; haveAnimation: true }
            soldOutTreePopup: UIRequest { action: UIAction.Open; uiId: UIId.SoldOutPopup; haveAnimation: true }
            insufficientTreePopup: UIRequest { action: UIAction.Open; uiId: UIId.InsufficientTreePopup; haveAnimation: true }
        }
    }

    ApproveButtonSetter { solix: solixToken.approve; bUsd: busdToken.approve }
    BuyTreePanel {
        scroller: offers
        cellViewTemplate: Component {
            Item {
                TreeCellView { id: cell }

                Icon {
                    id: tree
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 88

                    TreeImage { image: tree; artSet: TreeArt.alive }
                }
                Icon {
                    id: element
                    x: Look.small
                    y: Look.small
                    size: 32

                    TreeElementImage { element: element; treeElementArtSet: HeroArt.elementIcons }
                }
                Caption {
                    id: rate
                    anchors { horizontalCenter: parent.horizontalCenter; top: tree.bottom }
                    color: Look.ink

                    TreeRatityRateText { text: rate; textFormat: "Rate x{0}"; textDefault: "-" }
                }
            }
        }
        trees: [
            TreeOffer { faction: 1; fruitRate: 1 },
            TreeOffer { faction: 2; fruitRate: 1 },
            TreeOffer { faction: 3; fruitRate: 1 },
            TreeOffer { faction: 4; fruitRate: 1 },
            TreeOffer { faction: 5; fruitRate: 1 }
        ]
    }

    Sentence { text: "Each tree is one of the five elements, chosen at random."; color: Look.soft; fontSize: Look.hudText }
    ScrollList {
        id: offers
        Layout.fillWidth: true
        Layout.preferredHeight: 124
        horizontal: true
        cellSize: 170
    }
    Well {
        spacing: Look.small

        RowLayout {
            Layout.fillWidth: true
            spacing: Look.margin

            Token { id: solixToken; icon: "icon/solix"; coin: CoinType.Solix; approveScreen: UIId.ApproveSolixPopup }
            Item { Layout.fillWidth: true }
            Token { id: busdToken; icon: "icon/busd"; coin: CoinType.BUsd; approveScreen: UIId.ApproveBUsdPopup }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Look.medium

            Heading { text: "Trees"; fontSize: Look.labelText }
            SliderBar {
                id: quantity
                objectName: "quantity"
                Layout.fillWidth: true
                minValue: 1
                maxValue: 10
                wholeNumbers: true

                // Each visit to the sale starts from one tree.
                SliderSetValueOnEnable { value: 1 }
            }
            Heading {
                id: count
                objectName: "quantity count"
                Layout.preferredWidth: 56
                align: Qt.AlignRight
                fontSize: Look.titleText

                TreeQuantity { slider: quantity; text: count; defaultValue: 1 }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.wide

            Caption { text: "You pay"; color: Look.ink }
            Amount { id: solixPrice; objectName: "Solix price"; icon: "icon/solix"; size: Look.headingText; SolixPriceText { text: solixPrice.label; slider: quantity } }
            Amount { id: busdPrice; objectName: "BUSD price"; icon: "icon/busd"; size: Look.headingText; BUsdPriceText { text: busdPrice.label; slider: quantity } }
        }
        Sentence { id: warning; objectName: "buy warning"; text: "You need more Solix or BUSD for this many trees."; color: Look.loss }
    }
}
