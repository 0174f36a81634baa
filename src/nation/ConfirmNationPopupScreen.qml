import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Change nation?"
    closesOnConfirm: false

    ConfirmNationButton { button: popup.confirmButton }
    SetNationSuccessHandler {
        screenSuccessRequest: UIRequest { action: UIAction.Close; uiId: UIId.NationSettingPopup; haveAnimation: true }
    }

    Spotlight { Heading { id: flag; anchors.centerIn: parent; fontSize: 96 } }
    Heading { Layout.alignment: Qt.AlignHCenter; ConfirmNationText { format: "Play for {0}?"; flag: flag; nationConfig: Nations } }
    Sentence { color: Look.soft; text: "You will have to wait some days before you can change it again." }
}
