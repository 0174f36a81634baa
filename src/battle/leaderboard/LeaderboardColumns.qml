pragma Singleton
import QtQuick
import Kavo

// The widths of the leaderboard's columns, which its header and its rows share.
QtObject {
    readonly property int rank: 40
    readonly property int flag: 28
    readonly property int chests: 48
    readonly property int tickets: 60
    readonly property int prize: 80
    readonly property int spacing: Look.small
}
