import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    component RoleRow: Well {
        id: row

        property int role
        property alias icon: picture.sprite
        property string name
        property alias purpose: purpose.text

        RowLayout {
            spacing: Look.gap

            Icon { id: picture; size: 72 }
            ColumnLayout {
                spacing: Look.tiny

                Heading { text: row.name + " password" }
                Caption { id: purpose; Layout.fillWidth: true }
            }
            ActionButton {
                id: button
                objectName: row.name + " password"
                implicitWidth: 180

                EmitSetPasswordRoleButton { accountRoleViewMode: row.role }
                SetPasswordButton {
                    accountRole: row.role
                    createAccountRequest: UIRequest { action: UIAction.Open; uiId: UIId.CreateAccountPopup; haveAnimation: true }
                    changePasswordRequest: UIRequest { action: UIAction.Open; uiId: UIId.ChangePasswordPopup; haveAnimation: true }
                }
                SetPasswordText { text: button.label; accountRole: row.role; hasPasswordString: "Change"; hasNotPasswordString: "Set" }
                FeatureGate { featureId: FeatureId.ChangePassword }
            }
        }
    }

    title: "Account"
    navigator: UIId.SettingNavigator

    PermissionUseFeatureEvent {
        feature: FeatureId.ChangePassword
        onCanUse: note.text = "Never share your master password with anyone."
        onCanNotUse: note.text = "Sign in as Master to change passwords."
    }

    Well {
        InfoRow {
            id: address
            name: "Wallet address"
            icon: "icon/piggy"

            WalletAddressText {
                addressText: address.label
                formatConfig: PlayerAddressFormatConfig { trimStartLength: 12; trimEndLength: 10 }
            }
        }
    }
    RoleRow { role: AccountRole.Master; name: "Master"; icon: "icon/crown"; purpose: "Opens everything." }
    RoleRow { role: AccountRole.Slave; name: "Slave"; icon: "icon/user"; purpose: "Plays, but spends nothing." }
    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        Sentence { id: note; Layout.fillWidth: true; fontSize: Look.hudText; color: Look.soft }
        IconButton {
            objectName: "about passwords"
            icon: "icon/help"

            RequestUIAssetDataButton {
                request: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup; haveAnimation: true }
                data: InfoPopupPreset {
                    title: "Two passwords"
                    titleFontSize: Look.titleText
                    content: "The master password opens everything. Keep it to yourself.\n\nA slave password lets someone "
                             + "else play for you: battles, chests and trees, but no spending, no moving of tokens and no "
                             + "change of passwords."
                }
            }
        }
    }
}
