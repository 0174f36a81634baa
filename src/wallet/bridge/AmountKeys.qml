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

        objectName: "key " + digits
        implicitWidth: 88
        text: digits
        label.fontSize: Look.titleText

        AddTextInputButton { input: keys.field; addString: key.digits }
    }

    columns: 3
    rowSpacing: Look.small
    columnSpacing: Look.small

    Key { digits: "1" }
    Key { digits: "2" }
    Key { digits: "3" }
    Key { digits: "4" }
    Key { digits: "5" }
    Key { digits: "6" }
    Key { digits: "7" }
    Key { digits: "8" }
    Key { digits: "9" }
    Key { digits: "000" }
    Key { digits: "0" }
    ActionButton {
        objectName: "key back"
        implicitWidth: 88
        icon: "icon/backspace"

        DeleteLastCharForTextInputButton { input: keys.field }
    }
}
