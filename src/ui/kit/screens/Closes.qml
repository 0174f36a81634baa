import QtQuick
import Kavo

// On a button: a click closes `screen`.
RequestUIButton {
    property alias screen: wanted.uiId
    property alias animated: wanted.haveAnimation

    request: UIRequest { id: wanted; action: UIAction.Close; haveAnimation: true }
}
