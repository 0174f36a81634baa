import QtQuick
import QtQuick.Layouts
import Kavo

// One past jackpot: the day of its draw, the winner and the prize.
Plate {
    width: 600
    height: 64

    LotteryLogCellView {
        dateText: day
        userAddressText: owner
        rewardText: prize.label
        dateFormat: "MMM d, yyyy"
        addressFormatConfig: PlayerAddressFormatConfig { trimStartLength: 8; trimEndLength: 6 }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        Icon { size: 40; sprite: "icon/calendar" }
        Caption { id: day; Layout.preferredWidth: 170; color: Look.ink }
        Heading { id: owner; Layout.fillWidth: true; fontSize: Look.labelText }
        Amount { id: prize; icon: "icon/pebran"; size: Look.labelText }
    }
}
