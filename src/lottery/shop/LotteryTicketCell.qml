import QtQuick
import Kavo

// A hero who could stand as a ticket. A tap picks it; once picked, or once the picks are full, it dims.
TapButton {
    id: cell

    property SelectTicketConfig config

    objectName: "hero " + number.text
    width: 140
    height: 130

    TicketCellView { id: view }
    TicketCellViewSelectToBuyButton { button: cell }
    HeroCard {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        zoom: 0.62
        scale: cell.pressed ? 0.95 : 1

        TicketCellViewHeroImage { heroCoreView: card.visual }
    }
    Caption {
        id: number
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        align: Qt.AlignHCenter
        fontFamily: Look.displayFont
        fontWeight: Font.Bold
        fontSize: Look.captionText

        TicketCellViewIdText { idFormat: "#{0}" }
    }
    Rectangle {
        anchors.fill: card
        radius: Look.cardRadius * card.zoom
        color: Qt.alpha(Look.paper, 0.6)

        TicketCellViewSelectedBasedActiveSetter { selectTicketConfig: cell.config; activeOnSelected: true }
        Icon { anchors.centerIn: parent; size: 44; sprite: "icon/lock" }
        Plate {
            anchors.centerIn: parent
            width: 52
            height: 52
            radius: 26
            color: Look.safe

            TicketCellViewSelectedBasedActiveSetter { selectTicketConfig: cell.config; activeOnSelected: true; countsFullSelection: false }
            Icon { anchors.centerIn: parent; size: 36; sprite: "icon/check" }
        }
    }
}
