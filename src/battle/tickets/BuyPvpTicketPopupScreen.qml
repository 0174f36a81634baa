import QtQuick
import QtQuick.Layouts
import Kavo

// Buys PvP tickets with Pebran, at a discount on their first price.
BasePopup {
    id: popup

    title: "Buy PvP Tickets"
    buttons: [
        ActionButton { text: "Cancel"; onClicked: popup.close() },
        ActionButton {
            id: buy
            objectName: "buy tickets"
            text: "Buy"
            tone: "primary"

            BuyPvpTicketButton { ticketsInput: quantity; button: buy; minValue: 0 }
            FeatureGate { featureId: FeatureId.BuyPvpTicket }
            OpenConfirmPopupButton { button: buy }
        }
    ]

    BuyPvpTicketQuantityInput { input: quantity }
    ConfirmServerRequestHandler {}
    BuyPvpTicketPricePanel {
        ticketsInput: quantity
        originPriceText: originPrice.label
        discountPriceText: price.label
        originCostText: originCost.label
        discountCostText: cost.label
        insufficientBalance: shortfall
        onDefaultQuantity: totals.opacity = 0.5
        onValueCustom: totals.opacity = 1
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Look.gap

        Icon { size: 96; sprite: "icon/pvp-ticket" }
        ColumnLayout {
            spacing: 0

            Caption { text: "You have" }
            Amount { id: owned; objectName: "tickets owned"; size: Look.titleText; PlayerPVPTicketText { text: owned.label } }
        }
    }
    TextField {
        id: quantity
        objectName: "ticket quantity"
        Layout.fillWidth: true
        contentType: ContentType.Number
        // A million tickets less one: more than any balance buys, and its totals fit their row.
        maximumLength: 6
        accepted: /[0-9]*/
        placeholder: "How many tickets?"
    }
    Well {
        id: totals
        objectName: "ticket prices"

        Behavior on opacity { NumberAnimation { duration: Look.releaseMs } }

        RowLayout {
            spacing: Look.gap

            Caption { Layout.fillWidth: true; text: "Each" }
            Amount { id: originPrice; icon: "icon/pebran"; color: Look.soft; size: Look.captionText }
            Icon { size: 24; sprite: "icon/chevron-right" }
            Amount { id: price; icon: "icon/pebran" }
        }
        RowLayout {
            spacing: Look.gap

            Caption { Layout.fillWidth: true; text: "Total" }
            Amount { id: originCost; icon: "icon/pebran"; color: Look.soft; size: Look.captionText }
            Icon { size: 24; sprite: "icon/chevron-right" }
            Amount { id: cost; icon: "icon/pebran"; size: Look.headingText; color: Look.gain }
        }
    }
    Sentence { id: shortfall; objectName: "not enough Pebran"; text: "You do not have enough Pebran."; color: Look.loss; Node.active: false }
}
