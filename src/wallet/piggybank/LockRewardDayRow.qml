import QtQuick
import QtQuick.Layouts
import Kavo

// One locked day of the piggy bank.
Plate {
    id: row

    Layout.fillWidth: true
    implicitHeight: 96

    RewardHistoryDateViewer {
        id: viewer
        dateText: date
        totalCoinText: total.label
        claimDayCountdownText: daysLeft
        claim24HCountdownText: countdown
        notClaimObject: locked
        claimButton: claim
        viewDetailButton: toggle
        extendButton: "icon/chevron-down"
        collapseButton: "icon/chevron-up"
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.small }
        spacing: Look.gap

        Icon { size: 48; sprite: "icon/calendar" }
        ColumnLayout {
            Layout.preferredWidth: 220
            Layout.fillWidth: false
            spacing: 0

            Heading { id: date; objectName: "day"; fontSize: Look.labelText }
            Amount { id: total; icon: "icon/pebran"; size: Look.headingText }
        }
        Item { Layout.fillWidth: true }
        RowLayout {
            id: locked
            objectName: "lock"
            Layout.fillWidth: false
            spacing: Look.small

            Icon { size: 40; sprite: "icon/lock" }
            Heading { id: daysLeft; fontSize: Look.labelText; color: Look.soft }
            Heading {
                id: hours
                Layout.preferredWidth: 112
                fontSize: Look.labelText
                color: Look.loss

                TextCountdown { id: countdown }
            }
        }
        ActionButton {
            id: claim
            objectName: "claim"
            implicitWidth: 180
            tone: "safe"
            text: "Claim"
        }
        IconButton {
            id: toggle
            objectName: "sources"
            icon: viewer.toggleSprite
            tone: "secondary"
        }
    }
}
