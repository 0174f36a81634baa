import QtQuick
import QtQuick.Layouts
import Kavo

// How the lottery works, and what each rank of today's draw would win.
BasePopup {
    title: "How it works"
    panelWidth: 1040
    panelHeight: 600

    WhatIsLuckyMenPopupController { screenId: ScreenID.WhatIsLuckyMenPopup }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.margin

        ColumnLayout {
            Layout.preferredWidth: 440
            Layout.fillWidth: false
            spacing: Look.medium

            Spotlight { icon: "lottery/jackpot"; size: 150 }
            Sentence { text: "Each of your heroes can stand as one ticket a draw: its number is the ticket's." }
            Sentence { text: "When the countdown ends, one ticket takes the jackpot and fifty more share the daily pool." }
            Sentence { text: "Prizes go into your piggy bank." }
            Well {
                padding: Look.medium

                InfoRow {
                    id: weekTickets
                    objectName: "week tickets"
                    name: "Tickets this week"
                    icon: "icon/lottery-ticket"

                    LotteryTotalReward { text: weekTickets.label; type: LotteryTotalReward.TicketSold; dateType: LotteryTotalReward.Week; textDefault: "-" }
                }
                InfoRow {
                    id: weekPool
                    objectName: "week pool"
                    name: "Paid out this week"
                    icon: "icon/pebran"

                    LotteryTotalReward { text: weekPool.label; type: LotteryTotalReward.Pebran; dateType: LotteryTotalReward.Week; textDefault: "-" }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Look.small

            Heading { text: "Today's prizes" }
            ScrollList {
                id: prizes
                objectName: "prizes"
                Layout.fillWidth: true
                Layout.fillHeight: true
                cellSize: 55

                LotteryDailyRewardPanel { scroller: prizes; cellViewTemplate: LotteryPrizeRow {} }
            }
        }
    }
}
