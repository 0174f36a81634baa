import QtQuick
import QtQuick.Layouts
import Kavo

// The lottery: the countdown to the draw and the pools, the heroes to pick as tickets, the tickets of this draw and
// the purchase, and the ways to the results.
BasePopup {
    id: shop

    component Figure: ColumnLayout {
        property alias name: caption.text
        property alias icon: amount.icon
        readonly property alias label: amount.label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0

        Caption { id: caption; Layout.alignment: Qt.AlignHCenter; color: Look.light }
        Amount { id: amount; Layout.alignment: Qt.AlignHCenter; size: Look.headingText; color: Look.light }
    }


    title: "Lottery"
    panelWidth: 1160
    panelHeight: 664
    spacing: Look.gap
    buttons: [
        ActionButton { text: "Winners"; icon: "icon/trophy"; Opens { screen: UIId.LotteryWinnersPopup } },
        ActionButton { text: "Daily draw"; icon: "icon/medal-1"; Opens { screen: UIId.LotteryDailyLogPopup } },
        ActionButton { text: "Jackpots"; icon: "icon/history"; Opens { screen: UIId.LotteryLogPopup } },
        ActionButton { text: "How it works"; icon: "icon/help"; Opens { screen: UIId.WhatIsLuckyMenPopup } }
    ]

    LuckyMenPopupController { screenId: ScreenID.LuckyMenPopup }
    LotteryHandler { id: loader }
    SelectTicketHandler { selectConfig: LotterySettings.tickets }
    ShowLotteryWinnersDaily { id: daily; request: UIRequest { action: UIAction.Open; uiId: UIId.LotteryWinnersPopup; haveAnimation: true } }
    BusListener { eventName: "SelectNetwork.Service.Implement.GetLotteryResultByDateResponse"; onHeard: daily.show() }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 96
        radius: Look.cardRadius
        color: Look.night

        RowLayout {
            anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
            spacing: Look.margin

            Figure {
                id: countdown
                objectName: "next draw"
                name: "Next draw in"
                icon: "icon/clock"

                CountdownNextLotteryCycleText { text: countdown.label; colorOnOpenTime: Look.light; colorOnCloseTime: Look.dangerLight }
            }
            Figure {
                id: jackpot
                objectName: "jackpot"
                name: "Jackpot"
                icon: "icon/crown"

                LotteryTotalReward { text: jackpot.label; type: LotteryTotalReward.Jackpot; textDefault: "-" }
            }
            Figure {
                id: pool
                objectName: "daily pool"
                name: "Today's pool"
                icon: "icon/pebran"

                LotteryTotalReward { text: pool.label; type: LotteryTotalReward.Pebran; dateType: LotteryTotalReward.Today; textDefault: "-" }
            }
            Figure {
                id: sold
                objectName: "sold today"
                name: "Sold today"
                icon: "icon/lottery-ticket"

                TodayRewardPanel { totalSoldTicketText: sold.label; totalPriceText: takings.label; stringFormat: "{0:N0}" }
                Amount { id: takings; objectName: "takings"; Layout.alignment: Qt.AlignHCenter; icon: "icon/pebran"; size: Look.captionText; color: Look.accent }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: true
        spacing: Look.margin

        ColumnLayout {
            Layout.preferredWidth: 600
            Layout.fillWidth: false
            spacing: Look.small

            RowLayout {
                Heading { text: "Your heroes"; Layout.fillWidth: true }
                Caption { text: `Pick up to ${LotterySettings.tickets.maxTicket} a draw` }
            }
            ScrollList {
                id: heroes
                objectName: "heroes"
                Layout.fillWidth: true
                Layout.fillHeight: true
                lanes: 4
                cellSize: 130
                emptyIcon: "icon/hero-unknown"

                SelectTicketPanel {
                    ticketsScroller: heroes
                    ticketCellViewTemplate: LotteryTicketCell { config: LotterySettings.tickets }
                }
                LotteryHeroEmptyListText { text: heroes.emptyLabel; textDefault: "Every hero holds a ticket for this draw."; textFormat: "No Heroes found" }
            }
            RowLayout {
                spacing: Look.small

                OpenTimeBuyTicketActiveSetter {}
                Caption { id: fewest; objectName: "fewest"; Layout.preferredWidth: 24; align: Qt.AlignRight }
                SliderBar {
                    id: bar
                    objectName: "quick pick count"
                    Layout.fillWidth: true
                    wholeNumbers: true

                    SliderCoreView { id: counter; minValue: 1 }
                    SliderStartCountText { text: fewest; textDefault: "0" }
                    SliderMaxCountText { text: most; textDefault: "0" }
                    SliderCountText { text: count.label; textDefault: "0" }
                    TicketPriceBySliderText { text: cost.label; textFormat: "{0:N0}"; textDefault: "0" }
                    BuyTicketInsufficientBalance { button: pick; isActiveOnEnoughCost: true }
                }
                Caption { id: most; objectName: "most"; Layout.preferredWidth: 32 }
                ColumnLayout {
                    Layout.preferredWidth: 130
                    spacing: 0

                    Amount { id: count; objectName: "quick pick tickets"; icon: "icon/lottery-ticket"; size: Look.hudText }
                    Amount { id: cost; objectName: "quick pick price"; icon: "icon/pebran"; size: Look.hudText }
                }
                ActionButton {
                    id: pick
                    objectName: "quick pick"
                    implicitWidth: 180
                    text: "Pick"

                    AutoBuyLotteryTicketPopupHandler { slider: counter; button: pick }
                    FullSelectTicketButtonInteractableSetter { button: pick; isActiveOnFullSelection: false }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Look.small

            RowLayout {
                Heading { text: "Your tickets"; Layout.fillWidth: true }
                Caption {
                    id: total
                    objectName: "ticket total"

                    BoughtAndSelectToBuyTicketPanel {
                        ticketsScroller: tickets
                        ticketCellViewTemplate: LotteryTicketStub {}
                        text: total
                        textFormat: "{0:N0} bought"
                    }
                }
            }
            ScrollList {
                id: tickets
                objectName: "tickets"
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontal: true
                cellSize: 154
                emptyText: "Pick heroes to stand as tickets."
                emptyIcon: "lottery/ticket"
            }
            Sentence {
                text: "All your heroes hold tickets for this draw."
                color: Look.gain

                FullSelectTicketActiveSetter { isActiveOnFullSelection: true; isUnActiveWhenEmptyHeroList: true }
            }
            Sentence {
                text: "You have not got enough Pebran for these tickets."
                color: Look.loss

                EnoughCostBuyTicketActiveSetter { isActiveOnEnoughCost: false }
            }
            RowLayout {
                objectName: "purchase"
                spacing: Look.gap

                OpenTimeBuyTicketActiveSetter {}
                Caption { text: "You pay"; Layout.fillWidth: true; align: Qt.AlignRight }
                Amount {
                    id: price
                    objectName: "price"
                    icon: "icon/pebran"
                    text: "0"
                    size: Look.headingText

                    LuckyMenTotalTicketsPriceText { text: price.label }
                }
                ActionButton {
                    id: buy
                    objectName: "buy"
                    text: "Buy"
                    icon: "icon/lottery-ticket"
                    tone: "primary"

                    OpenPanelLuckyMenConfirmButton {}
                    BuyTicketConfirmationButtonInteroperabilitySetter { confirmButton: buy }
                    Opens { screen: UIId.ConfirmBuyLotteryTicketPopup }
                }
            }
            Sentence {
                Layout.preferredHeight: Look.touch
                text: "Ticket sales are closed until the draw."
                color: Look.loss

                OpenTimeBuyTicketActiveSetter { isActiveOnOpenTime: false }
            }
        }
    }
}
