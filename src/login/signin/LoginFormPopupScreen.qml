import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    component RoleTab: TabButton {
        property alias role: chooser.accountRoleViewMode

        Layout.fillWidth: true
        selected: chooser.isSelected

        AccountRoleViewModeButton { id: chooser }
    }

    title: "Welcome"
    panelWidth: 680
    buttons: [
        ActionButton { id: wallet; text: "Wallet"; icon: "icon/piggy"; ConnectWalletButton {} },
        ActionButton { id: signIn; text: "Sign in"; tone: "primary"; implicitWidth: 328 }
    ]

    LoginFormPopupController {
        screenId: ScreenID.LoginFormPopup
        emitEvenEnableDisableWithoutLogin: true
        connectWallet: wallet
    }
    KavoLoginPanel { addressInput: name; passwordInput: password; loginButton: signIn; errorText: error }
    AccountRoleViewModeEmitDefault { accountRoleViewMode: AccountRole.Master; isEmitWhenOnEnable: true }

    RowLayout {
        spacing: Look.gap

        RoleTab { text: "Master"; icon: "icon/crown"; role: AccountRole.Master }
        RoleTab { text: "Slave"; icon: "icon/user"; role: AccountRole.Slave }
    }
    Sentence {
        fontSize: Look.hudText
        color: Look.soft

        AccountRoleViewModeText {
            stringFormat: "{0}"
            accountRoleStrings: ({ customPairs: [[AccountRole.Master, "The owner's password: everything is open."],
                                                 [AccountRole.Slave, "A second password: play, but spend nothing."]] })
        }
    }
    TextField {
        id: name
        objectName: "user name"
        Layout.fillWidth: true
        icon: "icon/user"
        placeholder: "User name"
    }
    PasswordField { id: password; objectName: "password"; placeholder: "Password" }
    // Nobody's name or password is longer; a pasted page goes no further than this.
    TextInputStringLengthLimiter { input: name; stringLengthLimit: 64 }
    TextInputStringLengthLimiter { input: password; stringLengthLimit: 64 }
    FieldNote { id: error; objectName: "login error"; align: Qt.AlignHCenter; mayElide: true }
}
