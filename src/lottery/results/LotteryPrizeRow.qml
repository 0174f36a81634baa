import QtQuick
import QtQuick.Layouts
import Kavo

// One row of the prize table: a medal or a band of ranks, and its prize out of today's pool.
Plate {
    width: 480
    height: 55

    LotteryDailyRewardCellView { rank: medal; rankText: band; prizeText: prize.label; rankArtSet: SharedArt.medals }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        Item {
            Layout.preferredWidth: 110
            Layout.fillHeight: true

            Icon { id: medal; anchors.centerIn: parent; size: 44 }
            Heading { id: band; anchors.centerIn: parent; fontSize: Look.hudText }
        }
        Item { Layout.fillWidth: true }
        Amount { id: prize; icon: "icon/pebran"; size: Look.labelText }
    }
}
