import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    title: "Items"
    navigator: UIId.InventoryNavigator

    ItemInventoryPopupController { screenId: ScreenID.ItemInventory }
    LoadInventoryHandler {}
    ItemPanelViewer { listScroller: grid; itemTemplate: row }
    ItemInventoryDefaultSelect {}
    SelectedItemInventoryHandler { selectedCoreView: detail.view }

    Component {
        id: row

        Item {
            ItemInventoryCellViewGroup { itemInventoryCoreViews: [a.view, b.view, c.view] }
            Row {
                spacing: Look.small

                ItemCard { id: a }
                ItemCard { id: b }
                ItemCard { id: c }
            }
        }
    }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        InventoryGrid { id: grid; emptyText: "No items yet. Open boxes to find exp cards, fusion stones and training houses." }
        ItemDetail { id: detail }
    }
}
