import QtQuick
import Kavo

// On a button: a click switches to `screen`.
RequestUIButton {
    property alias screen: wanted.uiId
    property alias animated: wanted.haveAnimation

    request: UIRequest { id: wanted; action: UIAction.Switch; haveAnimation: true }
}
