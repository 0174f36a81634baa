import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Plant?"
    confirmText: "Plant"
    closesOnConfirm: false

    ActivateConfirmButtonSetter { button: popup.confirmButton }
    ActiveTreeConfirmButton { button: popup.confirmButton }
    SelectedPlantHeroesPanel { scroller: chosen; cellViewTemplate: Component { PlantHeroCell { enabled: false } } }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.margin

        ScrollList {
            id: chosen
            Layout.preferredWidth: 130
            Layout.preferredHeight: 146
            cellSize: 130
            padding: Look.tiny
            color: "transparent"
        }
        ColumnLayout {
            spacing: Look.medium

            Sentence { Layout.preferredWidth: 300; text: "Plant this hero on the tree? It takes land fragments." }
            InfoRow {
                id: fragments
                objectName: "land fragments"
                name: "Land fragments"
                icon: "item/fragment-land"

                LandFragment { text: fragments.label; redTextFormat: "<color=#8C1B44>{0}</color>/{1}" }
            }
        }
    }
}
