pragma Singleton
import QtQuick
import Kavo

// The lottery's tunable values and the medals of the first three ranks of a draw.
QtObject {
    readonly property SelectTicketConfig tickets: SelectTicketConfig { maxTicket: 5 }
    readonly property LuckyOrimoRankArtSet ranks: LuckyOrimoRankArtSet { icons: ["icon/medal-1", "icon/medal-2", "icon/medal-3"] }
}
