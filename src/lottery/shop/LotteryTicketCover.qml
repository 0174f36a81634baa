import QtQuick
import Kavo

// Dims a hero who can no longer be picked, under a lock; sized by the card that it covers.
Rectangle {
    anchors.fill: parent
    radius: Look.cardRadius * width / 136
    color: Qt.alpha(Look.paper, 0.6)

    Icon { anchors.centerIn: parent; size: 44; sprite: "icon/lock" }
}
