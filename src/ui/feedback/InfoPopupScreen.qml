import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    id: popup

    readonly property real textWidth: panelWidth - 112

    panelWidth: 720
    buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: popup.close() }

    InfoPopup {
        title: popup.titleLabel
        normalParent: brief
        normalContent: briefText
        scrollParent: lengthy
        scrollContent: lengthyText
        scrollPoint: 260
    }

    Well {
        id: brief

        Icon { Layout.alignment: Qt.AlignHCenter; size: 72; sprite: "icon/info" }
        Sentence { id: briefText }
    }
    Well {
        id: lengthy
        padding: Look.small

        ScrollView {
            objectName: "info"
            Layout.fillWidth: true
            Layout.preferredHeight: 340

            Item {
                implicitHeight: lengthyText.implicitHeight

                Sentence { id: lengthyText; x: Look.small; width: popup.textWidth - Look.small; align: Qt.AlignLeft }
            }
        }
    }
}
