import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    id: popup

    title: "A withered tree"
    buttons: [
        ActionButton { text: "Later"; onClicked: popup.close() },
        ActionButton { text: "Restore"; tone: "primary"; Opens { screen: UIId.TreeRestoreConfirmPopup } }
    ]

    SelectedTree { owner: tree.view }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.margin

        FarmTree { id: tree; zoom: 0.6 }
        ColumnLayout {
            Layout.preferredWidth: 280
            spacing: Look.medium

            Sentence { text: "This tree has lost all its health and grows nothing. Restore it to bring it back to life." }
            InfoRow {
                id: price
                objectName: "restore price"
                name: "Price"
                icon: "icon/pebran"

                RebornTreeText { text: price.label; textFormat: "{0:N0}" }
            }
        }
    }
}
