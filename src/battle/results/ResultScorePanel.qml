import QtQuick
import QtQuick.Layouts
import Kavo

// A side's damage in the battle, under its main hero's portrait.
Well {
    id: panel

    property int owner: Owner.Self
    property alias name: who.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Look.small

    HeroPortrait { id: portrait; Layout.alignment: Qt.AlignHCenter; size: 96 }
    Caption { id: who; Layout.alignment: Qt.AlignHCenter }
    Amount { id: score; objectName: "score"; Layout.alignment: Qt.AlignHCenter; icon: "icon/sword"; size: Look.headingText }
    PlayerResultBattleInfoPanel { owner: panel.owner; heroAvatar: portrait.visual; scoreText: score.label }
}
