import QtQuick
import Kavo

// A fragment or a number of PvP tickets as a small card. Components hand their record to `cell` or `fragmentView`.
// A tile that only ever holds one kind says so in `holds`, and the other drawing never covers it.
Plate {
    id: tile

    property string holds: "either"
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
        Node.active: tile.holds !== "tickets"

        FragmentItemCoreViewActiveSetter {}
        FragmentItemImage { image: fragment.picture; artSet: ItemArt.fragments }
        FragmentItemQuantityText { text: fragment.label; textFormat: "x{0:N0}" }
    }
    ItemTile {
        id: tickets
        anchors.fill: parent
        Node.active: tile.holds !== "fragment"
        icon: "icon/pvp-ticket"

        PvpTicketCoreViewActiveSetter {}
        PVPTicketQuantityText { text: tickets.label; textFormat: "x{0:N0}" }
    }
}
