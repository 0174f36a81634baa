pragma Singleton
import QtQuick
import Kavo

// The lottery's tunable values.
QtObject {
    readonly property SelectTicketConfig tickets: SelectTicketConfig { maxTicket: 5 }
}
