import QtQuick
import Kavo

// A line to type in. Give it an `objectName`, by which tours fill it.
InputField {
    id: field

    property alias placeholder: hint.text
    property alias icon: picture.sprite
    property alias maximumLength: input.maximumLength
    // What a number may hold: digits, and the separators that some fields write into it.
    property alias accepted: digits.regularExpression
    // Room kept free on the right, for a button inside the field.
    property real trailingRoom: 0

    implicitWidth: 360
    implicitHeight: 72
    editing: input.activeFocus
    onPointerDown: if (interactable) input.forceActiveFocus()
    onVisibleChanged: if (!visible) input.focus = false
    onTextChanged: if (input.text !== text) input.text = text
    onCursorPositionChanged: input.cursorPosition = cursorPosition

    Plate {
        anchors.fill: parent
        color: field.interactable ? "white" : Look.disabled
        border.color: field.editing ? Look.frame : Look.ink
    }
    Icon { id: picture; x: Look.gap; anchors.verticalCenter: parent.verticalCenter; visible: sprite !== "" }
    Caption { id: hint; anchors.fill: input; fontSize: Look.labelText; visible: field.text === "" }
    RegularExpressionValidator { id: digits; regularExpression: /[0-9,]*/ }
    TextInput {
        id: input
        anchors {
            fill: parent
            leftMargin: picture.visible ? picture.x + picture.width + Look.medium : Look.gap
            rightMargin: Look.gap + field.trailingRoom
        }
        enabled: field.interactable
        clip: true
        activeFocusOnTab: true
        maximumLength: 256
        verticalAlignment: TextInput.AlignVCenter
        font { family: Look.readingFont; weight: Font.Bold; pixelSize: Look.labelText }
        color: Look.ink
        selectionColor: Look.frameLight
        echoMode: field.contentType === ContentType.Password ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.contentType === ContentType.Number ? Qt.ImhFormattedNumbersOnly : Qt.ImhNoAutoUppercase
        validator: field.contentType === ContentType.Number ? digits : null
        onTextEdited: field.edit(text, cursorPosition)
        onAccepted: field.submitted()
    }
}
