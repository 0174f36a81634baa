import QtQuick
import Kavo

// A popup that asks a question. Components act on `confirmButton`; either button closes it.
BasePopup {
    id: popup

    property alias confirmText: confirm.text
    property alias confirmTone: confirm.tone
    property bool closesOnConfirm: true
    readonly property alias confirmButton: confirm
    readonly property alias cancelButton: cancel

    buttons: [
        ActionButton { id: cancel; text: "Cancel"; onClicked: popup.close() },
        ActionButton { id: confirm; text: "Confirm"; tone: "primary"; onClicked: if (popup.closesOnConfirm) popup.close() }
    ]
}
