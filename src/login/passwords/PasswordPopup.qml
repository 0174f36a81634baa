import QtQuick
import Kavo

// Takes a new password for the chosen role.
BaseConfirmPopup {
    id: popup

    property alias titleFormat: roleText.stringFormat

    panelWidth: 720
    spacing: Look.small
    confirmText: "Save"
    closesOnConfirm: false

    AccountRoleViewModeText {
        id: roleText
        text: popup.titleLabel
        accountRoleStrings: ({ customPairs: [[AccountRole.Master, "Master"], [AccountRole.Slave, "Slave"]] })
    }
    BindingAccountPanel {
        password1Input: first
        password2Input: second
        status1Text: firstNote
        status2Text: secondNote
        bindingButton: popup.confirmButton
        minInputLength: 6
        maxInputLength: 20
        onBound: closeAtOnce.send()
    }
    UIRequest { id: closeAtOnce; action: UIAction.Close; uiId: popup.ui.uiId }

    Spotlight { icon: "icon/lock"; size: 112 }
    PasswordField { id: first; objectName: "new password"; placeholder: "New password"; OnDisableTextInputResetter {} }
    FieldNote { id: firstNote }
    PasswordField { id: second; objectName: "repeat password"; placeholder: "Once more"; OnDisableTextInputResetter {} }
    FieldNote { id: secondNote }
}
