import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    id: popup

    component Clause: Sentence { fontSize: Look.hudText; align: Qt.AlignLeft }

    title: "Terms of Use"
    panelWidth: 920
    panelHeight: 620

    TermsPopupController { screenId: ScreenID.TermsPopup; emitEvenEnableDisableWithoutLogin: true }

    Well {
        Layout.fillHeight: true

        ScrollView {
            objectName: "terms"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 0

            Heading { text: "Your account" }
            Clause { text: "You answer for all that is done with your passwords. Keep the master password to yourself; the slave password lets someone play for you, but not spend or move your tokens." }
            Heading { text: "Heroes and tokens" }
            Clause { text: "Heroes, trees and some tokens are held on a public chain. A transfer there cannot be taken back, and nobody promises that any of them will keep a value." }
            Heading { text: "Games of chance" }
            Clause { text: "Chests and the lottery are decided by chance. Use them only if the law where you live allows you to, and spend no more than you can do without." }
            Heading { text: "Fair play" }
            Clause { text: "Do not use bots, abuse faults or harass other players. An account that does may be closed." }
            Heading { text: "The service" }
            Clause { text: "Rules, prices and rewards can change, and the game closes for maintenance from time to time." }
        }
    }
    RowLayout {
        Layout.fillHeight: false

        CheckBox { Layout.fillWidth: true; text: "I have read and agree to these terms"; AgreeTermToggle {} }
        ActionButton { text: "Accept"; tone: "primary"; onClicked: popup.close(); AcceptTermButton {} }
    }
}
