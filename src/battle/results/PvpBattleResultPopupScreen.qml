import QtQuick
import QtQuick.Layouts
import Kavo

// The scores of both sides, the flag of the result, and what the main hero learnt.
BasePopup {
    id: popup

    title: "Battle result"
    panelWidth: 760
    // Closer than other popups: under the PvP title the popup stands nearly as tall as the screen.
    spacing: Look.medium
    closable: false

    DoEventsBasedOnBattleMode {
        onOnPvEMode: { pvpTitle.Node.active = false; rival.name = "Bot"; flagPlace.resetPlace() }
        onOnPvPMode: { pvpTitle.Node.active = true; rival.name = "Rival"; flagPlace.changePlace() }
        onOnPvPDisconnectMode: { pvpTitle.Node.active = true; rival.name = "Left the battle"; flagPlace.changePlace() }
    }
    // Under the PvP title the flag hangs a little lower, level with the score panels' names.
    PositionRectChanger { id: flagPlace; target: flag; changePosition: Qt.point(0, Look.large); resetPosition: Qt.point(0, 0) }
    Picture {
        id: pvpTitle
        objectName: "pvp title"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        Layout.preferredHeight: 125
        sprite: "battle/victory"

        PvpTitleResultText { title: pvpTitle; winSprite: "battle/victory"; loseSprite: "battle/defeat" }
    }
    RowLayout {
        spacing: Look.gap

        Item {
            Layout.preferredWidth: 120
            Layout.preferredHeight: 170
            Layout.alignment: Qt.AlignTop

            Picture { id: flag; objectName: "flag"; width: parent.width; height: parent.height; sprite: "battle/flag-victory" }
            BattleResultFlag { flagImage: flag; victory: "battle/flag-victory"; lose: "battle/flag-lose" }
        }
        ResultScorePanel { objectName: "own score"; owner: Owner.Self; name: "You" }
        Heading { text: "VS"; color: Look.frame }
        ResultScorePanel { id: rival; objectName: "rival score"; owner: Owner.Opponent; name: "Rival" }
    }
    Well {
        objectName: "experience"

        RowLayout {
            spacing: Look.gap

            Picture {
                id: rarity
                objectName: "level"
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64

                Heading { id: level; anchors.centerIn: parent }
            }
            ColumnLayout {
                spacing: Look.tiny

                Caption { text: "Main hero" }
                Bar { id: exp; Layout.fillWidth: true; tone: "violet" }
            }
            Heading { id: gained; color: Look.gain }
            // PvP
            ActionButton {
                id: pvpScores
                objectName: "pvp scores"
                implicitWidth: 200
                implicitHeight: 64
                text: "Details"
                icon: "chest/gold"

                Opens { screen: UIId.PvpBattleDetailPopup }
                Closes { screen: UIId.PvpBattleResultPopup }
            }
        }
        ProcessBar { id: expProcess; currentValueBar: exp.fill; valueText: exp.label; durationTweenOnValueChange: Look.barSeconds }
        ExpHeroProgressPanel {
            heroRarityArtSet: HeroRarityArtSet { levelBackgroundArtPairs: HeroArt.byRarity("ui/rarity-tile-") }
            backgroundLevel: rarity
            expBar: expProcess
            levelText: level
            addScoreText: gained
        }
    }
    ActiveInPvpSetter { target: pvpScores }

    buttons: BattleLeaveButtons { screen: UIId.PvpBattleResultPopup; resultScreen: popup.ui }
}
