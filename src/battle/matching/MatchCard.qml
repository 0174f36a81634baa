import QtQuick
import QtQuick.Layouts
import Kavo

// One player of the match: the main hero, the address and the team's power.
Panel {
    id: card

    readonly property alias viewer: viewer

    implicitWidth: 320
    implicitHeight: 340

    ColumnLayout {
        anchors { fill: parent; margins: parent.inset; bottomMargin: parent.bottomInset }
        spacing: Look.small

        HeroPortrait { id: portrait; Layout.alignment: Qt.AlignHCenter; size: 150 }
        Heading { id: address; objectName: "address"; Layout.alignment: Qt.AlignHCenter; fontSize: Look.labelText }
        Pill { id: power; objectName: "power"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 180; icon: "icon/power" }
    }
    MatchPlayerInfoViewer {
        id: viewer
        playerAddressFormatConfig: BattleArt.address
        heroAvatar: portrait.visual
        playerAddressText: address
        powerHeroTeamText: power.label
        powerHeroTeam: power
    }
}
