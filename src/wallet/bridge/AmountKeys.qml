import QtQuick
import QtQuick.Layouts
import Kavo

// The on-screen number keys of an amount field.
GridLayout {
    id: keys

    required property InputField field

    component Key: ActionButton {
        id: key

        property string digits
        property InputField field

        objectName: "key " + digits
        implicitWidth: 88
        text: digits
        label.fontSize: Look.titleText

        AddTextInputButton { input: key.field; addString: key.digits }
    }

    columns: 3
    rowSpacing: Look.small
    columnSpacing: Look.small

    Key { field: keys.field; digits: "1" }
    Key { field: keys.field; digits: "2" }
    Key { field: keys.field; digits: "3" }
    Key { field: keys.field; digits: "4" }
    Key { field: keys.field; digits: "5" }
    Key { field: keys.field; digits: "6" }
    Key { field: keys.field; digits: "7" }
    Key { field: keys.field; digits: "8" }
    Key { field: keys.field; digits: "9" }
    Key { field: keys.field; digits: "000"; label.fontSize: Look.headingText }
    Key { field: keys.field; digits: "0" }
    ActionButton {
        objectName: "key back"
        implicitWidth: 88
        icon: "icon/backspace"

        DeleteLastCharForTextInputButton { input: keys.field }
    }
}
