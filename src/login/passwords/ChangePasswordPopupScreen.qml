import QtQuick
import Kavo

PasswordPopup {
    titleFormat: "Change {0} Password"
}
