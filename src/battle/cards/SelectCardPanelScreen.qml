import QtQuick
import QtQuick.Layouts
import Kavo

// The hand of the round along the bottom, the time left, and the button that plays the picked card.
BaseScreen {
    id: panel

    SoundCue { clip: "card-deal"; isAction: false; playOnEnable: true }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Look.wide }
        width: hand.implicitWidth + 2 * Look.large
        height: 150
        radius: Look.cardRadius
        color: Look.deep
        border { color: Look.ink; width: Look.outline }
    }
    RowLayout {
        id: hand
        objectName: "hand"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.gap }
        spacing: Look.medium

        BattleCardButton { id: card1; objectName: "card 1" }
        BattleCardButton { id: card2; objectName: "card 2" }
        BattleCardButton { id: card3; objectName: "card 3" }
        BattleCardButton { id: card4; objectName: "card 4" }
        BattleCardButton { id: card5; objectName: "card 5" }
        SelectCardPanel { cards: [card1.battleCard, card2.battleCard, card3.battleCard, card4.battleCard, card5.battleCard] }
        CardSelector {}
    }
    Item {
        id: timer
        objectName: "countdown"
        anchors { left: parent.left; leftMargin: Look.margin; bottom: parent.bottom; bottomMargin: Look.margin }
        width: 112
        height: 128

        Picture { anchors.fill: parent; sprite: "ui/timer" }
        OutlinedText { id: left; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 } fontSize: Look.labelText }
        SelectCardCountdown { timeText: left; safeColor: Look.light; quickColor: Look.dangerLight; onQuickTick: tick.play() }
        SoundCue { id: tick; clip: "tick"; isAction: false }
    }
    ActionButton {
        objectName: "play card"
        anchors { right: parent.right; rightMargin: Look.margin; bottom: parent.bottom; bottomMargin: Look.margin }
        tone: "primary"
        text: "Play"

        SendMessageSelectCardButton {}
    }
}
