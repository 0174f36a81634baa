import QtQuick
import Kavo

// A fragment or a number of PvP tickets as a small card. Components hand their record to `cell` or `fragmentView`.
Plate {
    readonly property alias cell: cell
    readonly property alias fragmentView: fragmentView

    implicitWidth: 120
    implicitHeight: 120
    radius: Look.cardRadius

    FragmentItemCoreView { id: fragmentView }
    PvpTicketCoreView { id: ticketView }
    FragmentItemCellView { id: cell; ticketView: ticketView }

    ItemTile {
        id: fragment
        anchors.fill: parent

        FragmentItemCoreViewActiveSetter {}
        FragmentItemImage { image: fragment.picture; artSet: ItemArt.fragments }
        FragmentItemQuantityText { text: fragment.label; textFormat: "x{0:N0}" }
    }
    ItemTile {
        id: tickets
        anchors.fill: parent
        icon: "icon/pvp-ticket"

        PvpTicketCoreViewActiveSetter {}
        PVPTicketQuantityText { text: tickets.label; textFormat: "x{0:N0}" }
    }
}
