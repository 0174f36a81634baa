import QtQuick
import Kavo

// The emblem of the battle's end; a tap anywhere goes on to what it paid, or to the scores.
BaseScreen {
    id: status

    Rectangle { anchors.fill: parent; color: Look.scrim }
    Picture { anchors.centerIn: emblem; width: 512; height: 512; sprite: "fx/rays"; opacity: 0.6 }
    Picture { id: emblem; objectName: "emblem"; anchors.centerIn: parent; width: 480; height: 300; sprite: "battle/victory" }
    Caption { anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: Look.large } color: Look.light; text: "Tap to continue" }
    TapButton { id: anywhere; objectName: "continue"; anchors.fill: parent; Closes { screen: UIId.PvPResultStatus } }
    BattleResultStatus {
        button: anywhere
        statusImage: emblem
        winSprite: "battle/victory"
        loseSprite: "battle/defeat"
        resultRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpBattleResultPopup; haveAnimation: true }
        rewardRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpBattleRewardPopup; haveAnimation: true }
    }
}
