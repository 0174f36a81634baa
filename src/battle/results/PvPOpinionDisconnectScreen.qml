import QtQuick
import QtQuick.Layouts
import Kavo

// The opponent left the battle, which counts as the player's win.
BaseScreen {
    Rectangle { anchors.fill: parent; color: Look.scrim }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Look.large

        Icon { Layout.alignment: Qt.AlignHCenter; size: 120; sprite: "icon/plug" }
        OutlinedText { Layout.alignment: Qt.AlignHCenter; fontSize: Look.screenTitleText; text: "Your opponent left" }
        Sentence { Layout.alignment: Qt.AlignHCenter; color: Look.light; text: "The battle is yours." }
        ActionButton {
            id: ok
            objectName: "see result"
            Layout.alignment: Qt.AlignHCenter
            tone: "primary"
            text: "See result"

            PvPOpinionDisconnectButton { statusPopupRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvPResultStatus; haveAnimation: true } }
            Closes { screen: UIId.PvPOpinionDisconnect }
        }
    }
    OpinionDisconnectHandler { activeWhenDisconnectObjects: [ok] }
}
