import QtQuick
import QtQuick.Layouts
import Kavo

// The search for an opponent: the player's card, the seconds it has taken, and the way out.
BaseScreen {
    id: window

    ThemeChanger { theme: Themes.battle }
    Rectangle { anchors.fill: parent; color: Look.scrim }
    // Once the opponent is found the battle opens beneath, and stays out of sight until this window closes.
    Rectangle {
        anchors.fill: parent
        color: Look.scrim

        BattleEventActivator { enableWhenStartGame: true }
        ActiveBasedPlayPvpEvent {}
    }

    StartPvpGameHandler { selfInfoViewer: self.viewer; opponentInfoViewer: opponent.viewer }
    MatchPvpScreenHandler {
        closeRequest: UIRequest { action: UIAction.Close; uiId: UIId.MatchingPvpWindow }
        leaveRequests: [
            UIRequest { action: UIAction.Switch; uiId: UIId.MainHallWindow; haveAnimation: true },
            UIRequest { action: UIAction.Open; uiId: UIId.ArenaNavigator },
            UIRequest { action: UIAction.Open; uiId: UIId.MyTeamPopup; haveAnimation: true }
        ]
    }

    OutlinedText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.wide }
        fontSize: Look.screenTitleText
        text: "Finding an opponent"

        ActiveBasedPlayPvpEvent { isActiveOnSuccess: true }
        BattleEventActivator {}
    }
    OutlinedText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.wide }
        fontSize: Look.screenTitleText
        color: Look.accentLight
        text: "Opponent found!"

        BattleEventActivator { enableWhenStartGame: true }
        ActiveBasedPlayPvpEvent {}
    }
    RowLayout {
        anchors.centerIn: parent
        spacing: Look.wide

        MatchCard { id: self; objectName: "self" }
        Item {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240

            Picture {
                id: glow
                anchors.centerIn: parent
                width: 320
                height: 320
                sprite: "fx/rays"
                opacity: 0.5

                Rotate { id: spinner; rotateMode: RotateMode.Z; speed: 30 }
                RotateByPlayPvPSetter { rotate: spinner }
            }
            Picture { anchors.fill: parent; sprite: "battle/versus" }
            // Two sparks go round the sign, one each way, while the search runs.
            Icon {
                objectName: "seeker"
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                size: 40
                sprite: "fx/sparkle"

                CircularMotion { id: circling; radius: 110; speed: 2.4; directionMotion: DirectionMotion.LeftToRight }
                CircularMotionActiveByFindPvpEventSetter { circularMotion: circling }
            }
            Icon {
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                size: 26
                sprite: "fx/sparkle"

                CircularMotion { id: counterCircling; angle: Math.PI; radius: 140; speed: 1.6; directionMotion: DirectionMotion.RightToLeft }
                CircularMotionActiveByFindPvpEventSetter { circularMotion: counterCircling }
            }
        }
        Item {
            Layout.preferredWidth: 320
            Layout.preferredHeight: 340

            MatchCard { id: opponent; objectName: "opponent"; anchors.fill: parent }
            Heading {
                anchors.centerIn: parent
                fontSize: Look.hugeText
                color: Look.frame
                text: "?"

                ActiveBasedPlayPvpEvent { isActiveOnSuccess: true }
                BattleEventActivator { enableWhenStartGame: false; enableWhenEndGame: false }
            }
        }
    }
    ColumnLayout {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.wide }
        spacing: Look.gap

        Pill { id: waited; objectName: "waited"; Layout.alignment: Qt.AlignHCenter; icon: "icon/hourglass"; FindCompetitorTimerText { text: waited.label } }
        ActionButton {
            objectName: "cancel search"
            Layout.alignment: Qt.AlignHCenter
            tone: "danger"
            text: "Cancel"

            CancelPvpButton {}
        }
    }
}
