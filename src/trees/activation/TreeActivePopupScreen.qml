import QtQuick
import QtQuick.Layouts
import Kavo

// Which hero to plant on the selected tree.
BasePopup {
    id: popup

    title: "Plant a hero"
    panelWidth: 1040
    buttons: [
        ActionButton { text: "Cancel"; onClicked: popup.close() },
        ActionButton { id: plant; text: "Plant"; tone: "primary"; Opens { screen: UIId.TreeActiveConfirmPopup } }
    ]

    SelectPlantHeroPanel { scroller: heroes; heroToSelectSlotTemplate: Component { PlantHeroCell {} } emptyTreeListNote: empty }

    RowLayout {
        Layout.fillWidth: true
        spacing: Look.margin

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 640
            Layout.preferredHeight: 420

            ScrollList {
                id: heroes
                objectName: "plantable heroes"
                anchors.fill: parent
                lanes: 4
                cellSize: 150
            }
            EmptyNote { id: empty; anchors.centerIn: parent; icon: "icon/hero-unknown"; text: "No hero is free to plant." }
        }
        ColumnLayout {
            Layout.preferredWidth: 260
            spacing: Look.medium

            Heading { Layout.alignment: Qt.AlignHCenter; text: "Chosen"; fontSize: Look.labelText }
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: chosen.implicitWidth
                implicitHeight: chosen.implicitHeight

                PlantHeroCellView { id: chosenCell; heroVisual: chosen.visual }
                SelectedHero { plantHeroCellView: chosenCell }
                HeroCard { id: chosen; zoom: 1.2 }
            }
            Sentence { text: "A hero tends up to five trees at once."; color: Look.soft; fontSize: Look.hudText }
        }
    }
}
