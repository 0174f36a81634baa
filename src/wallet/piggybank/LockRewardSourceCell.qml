import QtQuick
import QtQuick.Layouts
import Kavo

// One reward of a locked day.
Plate {
    color: Look.paper
    border.width: 0

    RewardSourceCellView { timeText: time; descriptionText: description; amountText: amount.label; localizeConfig: LockRewardSources {} }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        Icon { size: 32; sprite: "icon/clock" }
        Caption { id: time; Layout.preferredWidth: 150; fontSize: Look.captionText }
        Heading { id: description; Layout.fillWidth: true; fontSize: Look.labelText }
        Amount { id: amount; icon: "icon/pebran"; size: Look.labelText; color: Look.gain }
    }
}
