import QtQuick
import QtQuick.Layouts
import Kavo

// One win: the jackpot with its prize, or a daily rank with its medal or number. Collecting it puts it away.
Dialog {
    id: win

    title: "You won!"
    panelWidth: 640
    dimmed: false
    onCloseClicked: collect.clicked()
    onVisibleChanged: if (visible) popIn.restart()
    buttons: ActionButton {
        id: collect
        objectName: "collect"
        text: "Collect"
        tone: "primary"

        SetActiveButton { objectSetActive: win; isActive: false }
    }

    ParallelAnimation {
        id: popIn

        NumberAnimation { target: win.panel; property: "scale"; from: 0.85; to: 1; duration: Look.popupInSeconds * 1000; easing.type: Easing.OutBack }
        NumberAnimation { target: win; property: "opacity"; from: 0; to: 1; duration: Look.popupInSeconds * 500 }
    }
    LotteryWinRewardInfoPanel { id: shown; jackpot: prize; topWinner: rank }
    SoundCue { clip: "reward"; playOnEnable: true }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Caption { text: "Draw of" }
        Caption {
            objectName: "draw date"

            WinThePriceDateText { dateFormat: "MMM dd, yyyy" }
        }
    }
    Well {
        implicitHeight: 250

        RowLayout {
            id: jackpotLayout
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.large

            JackpotRewardPanel { id: prize; ticketAvatar: jackpotCard.visual; ticketIdText: jackpotNumber; prizeText: jackpotPrize.label }

            ColumnLayout {
                spacing: 0

                Spotlight { icon: "lottery/jackpot"; size: 170 }
                Amount { id: jackpotPrize; objectName: "prize"; Layout.alignment: Qt.AlignHCenter; icon: "icon/pebran"; size: Look.titleText }
            }
            ColumnLayout {
                spacing: Look.small

                Heading { Layout.alignment: Qt.AlignHCenter; text: "JACKPOT"; color: Look.accentShade; fontSize: Look.titleText }
                HeroCard { id: jackpotCard; Layout.alignment: Qt.AlignHCenter; zoom: 0.8 }
                Caption { id: jackpotNumber; objectName: "won ticket"; Layout.alignment: Qt.AlignHCenter }
            }
        }
        RowLayout {
            id: dailyLayout
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.large

            LotteryWinnerPanel {
                id: rank
                top: medal
                top4To10: band4
                top11To50: band11
                ticketAvatar: dailyCard.visual
                artSet: SharedArt.medals
                text: place
                ticketIdText: dailyNumber
            }

            Item {
                Layout.preferredWidth: 190
                Layout.preferredHeight: 190

                Spotlight { anchors.centerIn: parent; icon: "fx/glow"; size: 190 }
                // Medals are drawn small; the card of a win shows them large.
                Picture { id: medal; anchors.centerIn: parent; scale: 2.2 }
                Picture { id: band4; anchors.centerIn: parent; width: 150; height: 150; sprite: "lottery/ball-blue" }
                Picture { id: band11; anchors.centerIn: parent; width: 150; height: 150; sprite: "lottery/ball-green" }
                OutlinedText { id: place; objectName: "won rank"; anchors.centerIn: parent; fontSize: Look.hugeText }
            }
            ColumnLayout {
                spacing: Look.small

                Heading {
                    objectName: "won rank name"
                    Layout.alignment: Qt.AlignHCenter
                    fontSize: Look.titleText

                    WinThePriceRankText {
                        panel: shown
                        rankTextFormats: ({ customPairs: [[1, "First prize!"], [2, "Second prize!"], [3, "Third prize!"]], defaultValue: "Rank {0}" })
                    }
                }
                HeroCard { id: dailyCard; Layout.alignment: Qt.AlignHCenter; zoom: 0.8 }
                Caption { id: dailyNumber; objectName: "won ticket"; Layout.alignment: Qt.AlignHCenter }
            }
        }
    }
    Sentence { text: "Your prize is in your piggy bank." }
}
