import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    title: "Leaves"
    navigator: UIId.InventoryNavigator

    LoadInventoryHandler {}
    MaterialsPanelViewer { listScroller: grid; materialTemplate: row }
    MaterialItemDefaultSelect {}
    SelectedMaterialItemHandler { selectedCoreView: view }

    Component {
        id: row

        Item {
            MaterialCellViewGroup { materialItemCoreViews: [a.view, b.view, c.view] }
            Row {
                spacing: Look.small

                MaterialCard { id: a }
                MaterialCard { id: b }
                MaterialCard { id: c }
            }
        }
    }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        InventoryGrid {
            id: grid

            Label {
                anchors.centerIn: parent
                width: 320
                fontFamily: Look.readingFont
                fontSize: Look.labelText
                color: Look.soft
                align: Qt.AlignHCenter
                wrap: true

                ItemInventoryEmptyListText { itemType: ItemType.Material; emptyListString: "No leaves yet. PvP battles give them." }
            }
        }
        InventoryDetailWell {
            MaterialCoreView { id: view }

            EmptyNote {
                anchors.centerIn: parent
                width: parent.width
                icon: "item/leaf-green"
                text: "No leaf picked."

                MaterialCoreViewActiveSetter { activeDefault: true; activeWhenUpdateView: false }
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: Look.small

                MaterialCoreViewActiveSetter {}

                InventoryDetailHeader {
                    id: header

                    MaterialItemImage { image: header.picture; artSet: ItemArt.leaves }
                    MaterialItemNameText { text: header.nameLabel; stringDefault: "-" }
                    MaterialItemCountText { text: header.countLabel; textFormat: "x{0:N0}" }
                }
                Sentence {
                    align: Qt.AlignLeft
                    fontSize: Look.hudText

                    MaterialItemDescriptionText {}
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
