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
    // Most heroes are never picked: their cover and check are made the first time that they show.
    TicketCellViewSelectedBasedActiveSetter { target: cover; selectTicketConfig: cell.config; activeOnSelected: true }
    TicketCellViewSelectedBasedActiveSetter {
        target: check
        selectTicketConfig: cell.config
        activeOnSelected: true
        countsFullSelection: false
    }
    Item {
        id: cover
        objectName: "cover"
        anchors.fill: card
        Node.active: false

        LazyObjectUser { target: "LotteryTicketCover"; parentObject: cover }
        Item {
            id: check
            objectName: "check"
            anchors.fill: parent
            z: 1
            Node.active: false

            LazyObjectUser { target: "LotteryTicketCheck"; parentObject: check }
        }
    }
}
