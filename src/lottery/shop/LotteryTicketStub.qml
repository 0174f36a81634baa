import QtQuick
import Kavo

// One of the player's tickets for this draw: bought already, or picked and still to be bought.
Item {
    id: stub

    width: 150
    height: 150

    TicketCellView { id: view }
    HeroCard {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: Look.small
        zoom: 0.66

        TicketCellViewHeroImage { heroCoreView: card.visual }
    }
    Caption {
        id: number
        objectName: "ticket " + text.substring(1)
        anchors { left: parent.left; right: parent.right; top: card.bottom; topMargin: Look.tiny }
        align: Qt.AlignHCenter
        fontFamily: Look.displayFont
        fontWeight: Font.Bold
        fontSize: Look.captionText

        TicketCellViewIdText { idFormat: "#{0}" }
    }
    Plate {
        anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.top }
        width: bought.implicitWidth + 2 * Look.small
        height: 30
        color: Look.safe

        TicketCellViewBoughtBasedActiveSetter { activeOnSelected: true }
        HudText { id: bought; anchors.centerIn: parent; fontSize: Look.captionText; color: Look.ink; text: "Bought" }
    }
    TapButton {
        id: remove
        objectName: "unpick " + number.text.substring(1)
        x: card.x + card.width - width / 2 - Look.tiny
        y: 0
        width: 44
        height: 44
        minimumTouchSize: Look.touch

        TicketCellViewBoughtBasedActiveSetter { activeOnSelected: false }
        TicketCellViewRemoveOutSelectToBuyButton { button: remove }
        Picture { anchors.fill: parent; sprite: "ui/button-close" }
    }
}
