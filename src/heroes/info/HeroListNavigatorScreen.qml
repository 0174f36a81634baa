import QtQuick
import Kavo

// The tabs between the windows that show the heroes: each one, its team, and its lost levels.
BaseScreen {
    Row {
        anchors { right: parent.right; rightMargin: Look.margin; top: parent.top; topMargin: Look.medium }
        spacing: Look.small

        ScreenTab { text: "Heroes"; icon: "icon/hero-unknown"; screen: UIId.HeroInfoWindow }
        ScreenTab { text: "Team"; icon: "icon/team"; screen: UIId.SelectTeamWindow }
        ScreenTab { text: "Restore"; icon: "icon/refresh"; screen: UIId.RestoreHeroLevelWindow }
    }
}
