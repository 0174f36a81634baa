import QtQuick
import Kavo

PasswordPopup {
    titleFormat: "Set {0} Password"

    SignFormPopupController { screenId: ScreenID.SignFormPopup }
}
