import QtQuick
import QtQuick.Layouts
import Kavo

// A field that shows dots, with an eye that shows the text instead.
TextField {
    id: field

    Layout.fillWidth: true
    icon: "icon/key"
    contentType: ContentType.Password
    trailingRoom: eye.width - Look.gap
    onVisibleChanged: eye.isOn = false

    InputFieldContentTypeSetter {}

    Toggle {
        id: eye
        objectName: "show " + field.objectName
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Look.touch
        height: Look.touch

        InputFieldContentTypeToggle {
            contentTypeConfig: ({ customPairs: [[true, ContentType.Standard]], defaultValue: ContentType.Password })
        }
        Icon {
            anchors.centerIn: parent

            InputFieldContentTypeImageReflector {
                reflectSprites: ({ customPairs: [[ContentType.Password, "icon/eye-off"]], defaultValue: "icon/eye" })
            }
        }
    }
}
