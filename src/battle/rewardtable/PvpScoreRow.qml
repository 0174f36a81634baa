import QtQuick
import QtQuick.Layouts
import Kavo

// One player's line of the PvP score table: who, their main hero, their scores, team power and chest.
Plate {
    id: row

    component Score: ColumnLayout {
        property alias name: caption.text
        readonly property alias label: figure

        Layout.fillWidth: true
        spacing: 0

        Heading { id: figure; Layout.alignment: Qt.AlignHCenter; fontSize: Look.headingText }
        Caption { id: caption; Layout.alignment: Qt.AlignHCenter; fontSize: Look.captionText }
    }

    implicitHeight: 96

    PvpPlayerRewardStatisticalTable {
        damageText: damage.label
        lastHitText: lastHit.label
        totalText: total.label
        teamPowerText: power.label
        titleOfOwner: title
        titleOfOwners: { "customPairs": [[Owner.Self, "You"], [Owner.Opponent, "Opponent"]], "defaultValue": "" }
        heroVisual: hero.visual
        pvpKeyCoreView: chestView
    }
    PvpKeyCoreView { id: chestView }

    RowLayout {
        anchors { fill: parent; margins: Look.small; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        HeroCard { id: hero; zoom: 0.46 }
        Heading { id: title; Layout.preferredWidth: 150; fontSize: Look.headingText }
        Score { id: damage; name: "Damage" }
        Score { id: lastHit; name: "Last hit" }
        Score { id: total; name: "Total" }
        Score { id: power; name: "Team power" }
        Item {
            Layout.preferredWidth: 96
            Layout.fillHeight: true

            Icon {
                id: chest
                objectName: "battle chest"
                anchors.centerIn: parent
                size: 64

                PvpKeyActiveSetter { coreView: chestView }
                PvpKeyChestImage { coreView: chestView; image: chest; goldSprite: "chest/gold"; silverSprite: "chest/silver" }

                OutlinedText {
                    id: chestCount
                    anchors { right: parent.right; bottom: parent.bottom }
                    fontSize: Look.captionText

                    PvpKeyQuantityText { coreView: chestView; text: chestCount; textFormat: "x{0}" }
                }
            }
        }
    }
}
