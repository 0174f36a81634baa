import QtQuick
import QtQuick.Layouts
import Kavo

// A popup that takes an amount of Pebran, typed or keyed in. Write its remarks in its braces.
BasePopup {
    id: popup

    default property alias remarks: notes.data
    property alias invitation: invitation.text
    property alias actionText: action.text
    readonly property alias field: field
    readonly property alias status: status
    readonly property alias actionButton: action
    readonly property alias reflector: reflector

    panelWidth: 920
    spacing: Look.margin
    buttons: [
        ActionButton { text: "Cancel"; onClicked: popup.close() },
        // The action goes on in the wallet, so the popup has done its part.
        ActionButton { id: action; tone: "primary"; icon: "icon/pebran"; onClicked: popup.close(); ButtonInteractReflector { id: reflector } }
    ]

    RowLayout {
        spacing: Look.large

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Look.gap

            Sentence { id: invitation; align: Qt.AlignLeft }
            TextField {
                id: field
                objectName: "amount"
                Layout.fillWidth: true
                icon: "icon/pebran"
                placeholder: "Amount"
                contentType: ContentType.Number
                maximumLength: 32
                trailingRoom: clear.width - Look.gap

                StringReplacerForInputField {}
                TapButton {
                    id: clear
                    objectName: "clear amount"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Look.touch
                    height: Look.touch
                    visible: field.text !== ""

                    SetStringForTextInputButton { input: field; stringSet: "" }
                    Icon { anchors.centerIn: parent; size: 32; sprite: "icon/close" }
                }
            }
            Label {
                id: status
                objectName: "amount status"
                Layout.fillWidth: true
                fontFamily: Look.readingFont
                fontSize: Look.labelText
                color: Look.ink
            }
            ColumnLayout { id: notes; Layout.fillWidth: true; spacing: Look.small }
        }
        AmountKeys { field: field; Layout.alignment: Qt.AlignTop }
    }
}
