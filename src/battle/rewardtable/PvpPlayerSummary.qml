import QtQuick
import QtQuick.Layouts
import Kavo

// One player's side of a PvP battle's reward: main hero, scores, team power, the chest won and why.
Plate {
    id: summary

    property alias owner: reward.owner
    property alias name: title.text

    implicitWidth: 420
    implicitHeight: 96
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
        anchors { fill: parent; margins: Look.small; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: 0

        RowLayout {
            spacing: Look.medium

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

                    Amount { id: power; icon: "icon/power"; size: Look.captionText }
                    Amount { id: damage; icon: "icon/sword"; size: Look.captionText }
                    Amount { id: lastHit; icon: "fx/damage"; size: Look.captionText }
                    Amount { id: total; icon: "icon/star"; size: Look.captionText }
                }
            }
            Item {
                implicitWidth: 64
                implicitHeight: 64

                Icon { id: chest; anchors.centerIn: parent; size: 64 }
                OutlinedText { id: count; anchors { right: parent.right; bottom: parent.bottom } fontSize: Look.captionText }
            }
        }
        Caption { id: reason; Layout.fillWidth: true; wrap: true; color: Look.loss; visible: text !== "" }
    }
}
