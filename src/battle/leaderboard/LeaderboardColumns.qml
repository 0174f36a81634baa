pragma Singleton
import QtQuick
import Kavo

// The widths of the leaderboard's columns, which its header and its rows share.
QtObject {
    readonly property int rank: 40
    readonly property int flag: 28
    readonly property int chests: 48
    readonly property int tickets: 64
    readonly property int prize: 84
    readonly property int spacing: Look.small
}
