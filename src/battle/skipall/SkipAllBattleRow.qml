import QtQuick
import QtQuick.Layouts
import Kavo

// One skipped battle: how it went, the experience and the scores it gave, and its one reward.
Plate {
    id: row

    component Figure: Item {
        property alias icon: amount.icon
        readonly property alias label: amount.label

        Layout.fillHeight: true

        Amount { id: amount; anchors.verticalCenter: parent.verticalCenter; size: Look.captionText }
    }

    implicitHeight: 60

    SkipAllGameHistoryCellView {
        medal: medal
        resultBattleText: result
        expRewardText: exp.label
        score: score
        item: reward
        resultString: SkipGameResultPair { win: "Victory"; lose: "Defeat" }
        resultSprite: SkipGameResultPair { win: "icon/trophy"; lose: "battle/flag-lose" }
    }
    SkipGameScoreView { id: score; damageText: damage.label; lastHitText: lastHit.label; totalText: total.label }
    SkipGameRewardItem {
        id: reward
        totalVeKot: SkipGameTokenReward { text: veko.label; icon: veko.picture }
        totalPebran: SkipGameTokenReward { text: pebran.label; icon: pebran.picture }
        fragmentItemCoreView: fragmentView
        pvpTicketCoreView: ticketView
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.small; rightMargin: Look.gap }
        spacing: Look.medium

        Icon { id: medal; size: 40 }
        Heading { id: result; Layout.preferredWidth: 100; fontSize: Look.captionText }
        Figure { id: exp; Layout.preferredWidth: 110; icon: "icon/exp" }
        Figure { id: damage; Layout.preferredWidth: 110; icon: "icon/sword" }
        Figure { id: lastHit; Layout.preferredWidth: 96; icon: "fx/damage" }
        Figure { id: total; Layout.preferredWidth: 110; icon: "icon/star" }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Amount { id: veko; anchors.centerIn: parent; icon: "icon/veko"; size: Look.captionText }
            Amount { id: pebran; anchors.centerIn: parent; icon: "icon/pebran"; size: Look.captionText }
            Amount {
                id: fragment
                anchors.centerIn: parent
                size: Look.captionText

                FragmentItemCoreView { id: fragmentView }
                FragmentItemCoreViewActiveSetter {}
                FragmentItemImage { image: fragment.picture; artSet: ItemArt.fragments }
                FragmentItemQuantityText { text: fragment.label; textFormat: "x{0:N0}" }
            }
            Amount {
                id: tickets
                anchors.centerIn: parent
                icon: "icon/pvp-ticket"
                size: Look.captionText

                PvpTicketCoreView { id: ticketView }
                PvpTicketCoreViewActiveSetter {}
                PVPTicketQuantityText { text: tickets.label; textFormat: "x{0:N0}" }
            }
        }
    }
}
