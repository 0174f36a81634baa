import QtQuick
import Kavo

// A card of the hand: tapped, it rises, grows and glows until another is picked.
TapButton {
    id: button

    readonly property alias battleCard: battleCard

    implicitWidth: 132
    implicitHeight: 176
    minimumTouchSize: Look.touch

    Item {
        id: lift
        width: parent.width
        height: parent.height

        Picture { id: outline; anchors { fill: parent; margins: -10 } sprite: "ui/card-selected" }
        BattleCardFace { id: card; anchors.centerIn: parent }
    }
    BattleCard {
        id: battleCard
        image: card.face
        numberText: card.number
        pips: card.pips
        artSet: BattleArt.cards
        outLine: outline
        face: lift
        scaleOnSelected: 1.08
        scaleDuration: Look.cardPickSeconds
        moveYDuration: Look.cardPickSeconds
        positionYOnSelected: Look.cardPickRise
        scaleEase: Easing.OutBack
        moveEase: Easing.OutBack
    }
}
