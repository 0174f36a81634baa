import QtQuick
import QtQuick.Layouts
import Kavo

// One player's side of a PvP battle's reward: main hero, scores, team power, the chest won and why.
Plate {
    id: summary

    property alias owner: reward.owner
    property alias name: title.text

    implicitWidth: 420
    // Room for the line that says why, when there is one.
    implicitHeight: content.implicitHeight + 2 * Look.small
    color: Look.paper

    PvPPlayerReward {
        id: reward
        damageText: damage.label
        lastHitText: lastHit.label
        totalText: total.label
        avatarBackGround: disc
        avatar: portrait
        teamPower: power.label
        artSet: HeroArt.elementDiscs
        countText: count
        chestImage: chest
        goldChest: "chest/gold"
        silverChest: "chest/silver"
    }
    PvpRewardCaseContent {
        owner: reward.owner
        text: reason
        defaultString: ""
        outOfLimitFreeReward: "No free rewards left today."
        disconnect: "Left the battle."
    }

    ColumnLayout {
        id: content
        anchors { fill: parent; margins: Look.small; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Look.small

            Item {
                implicitWidth: 64
                implicitHeight: 64

                Picture { id: disc; anchors.fill: parent }
                Picture { id: portrait; anchors { fill: parent; margins: Look.tiny } maskRadius: width / 2 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Heading { id: title; fontSize: Look.labelText }
                RowLayout {
                    spacing: Look.small

                    Amount { id: power; icon: "icon/power"; size: Look.labelText }
                    Amount { id: damage; icon: "icon/sword"; size: Look.labelText }
                    Amount { id: lastHit; icon: "fx/damage"; size: Look.labelText }
                    Amount { id: total; icon: "icon/star"; size: Look.labelText }
                }
            }
            Item {
                implicitWidth: 64
                implicitHeight: 64

                Icon { id: chest; anchors.centerIn: parent; size: 64 }
                OutlinedText { id: count; anchors { right: parent.right; bottom: parent.bottom } fontSize: Look.labelText }
            }
        }
        Caption { id: reason; Layout.fillWidth: true; wrap: true; color: Look.loss; visible: text !== "" }
    }
}
