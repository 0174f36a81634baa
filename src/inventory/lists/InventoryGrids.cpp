/*
 * Requests the inventory and draws it as grids of recycled rows. The handler sends the request;
 * each panel listens for the reply, takes the records of its kind and hands the list a row count
 * with callbacks that fill rows on demand. Handler and panels meet only in the cached reply, so a
 * panel enabled later draws from it without a new request.
 */
#include "inventory/lists/InventoryGrids.h"

#include "engine/text/Format.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void LoadInventoryHandler::OnEnabled() {
    // Creation may already have sent the request, and the flag stops a second one; disabling
    // clears it for the next showing.
    if (!_isInventoryLoaded) {
        EmitLoadInventoryEvent();
    }
}

void LoadInventoryHandler::EmitLoadInventoryEvent() {
    if (!NetworkService::IsNotLogged()) {
        // Set on sending, not on success, so a failed load is not repeated here until the screen
        // is hidden and shown again.
        _isInventoryLoaded = true;
        // The tab is empty until its contents come, so the player waits for them and is told if they do not.
        LoadInventoryServerService::SendRequestAndWait();
    }
}

void InventoryPanelViewer::OnCreated() {
    // A row that is never shown tells how many cells each row holds.
    if (QQuickItem* probe = Scene::Instantiate(RowTemplate(), Object(), false)) {
        // A row without its group component reports 0, and `GetNumberOfCells` divides by this,
        // hence the minimum of 1.
        _numberItemInPerRow = std::max<qsizetype>(RowLength(probe), 1);
        Scene::Destroy(probe);
    }
}

void InventoryPanelViewer::OnEnabled() {
    LoadData();
    ListenWhileEnabled(EventName::Server::LoadInventory, &InventoryPanelViewer::LoadData);
}

void InventoryPanelViewer::LoadData() {
    const auto& reply = LoadInventoryServerService::Response();
    if (reply.IsError()) {
        return;
    }
    // Must precede `Show`, since the row count and the bind callback read the records replaced
    // here.
    Take(reply.data);
    QQmlComponent* row = RowTemplate();
    listScroller->Show({.count = GetNumberOfCells(),
                        .bind = [this](QQuickItem* cell, qsizetype index) { GetCellView(cell, index); },
                        .templateAt = [row](qsizetype) { return row; },
                        .sizeAt = [this](qsizetype index) { return GetCellViewSize(index); }});
    listScroller->ScrollTo(0);
}

qsizetype InventoryPanelViewer::GetNumberOfCells() const {
    // Rounds up to keep a part-filled last row: 7 records at 3 per row give 3 rows, and 0 records
    // give none.
    return static_cast<qsizetype>(
        std::ceil(static_cast<float>(RecordCount()) / static_cast<float>(_numberItemInPerRow)));
}

void InventoryPanelViewer::GetCellView(QQuickItem* cell, qsizetype dataIndex) {
    // With 3 cells per row, row 2 starts at record 6 and is named "Cell 6 to 8", even when fewer
    // records remain.
    const qsizetype first = dataIndex * _numberItemInPerRow;
    cell->setObjectName(Format("Cell {0} to {1}", first, first + _numberItemInPerRow - 1));
    FillRow(cell, first);
}

void FragmentPanelViewer::Take(const InventoryResponse& inventory) {
    _dataList = {};
    for (const FragmentResponse& row : inventory.fragments) {
        _dataList.append(FragmentItemInfo(row));
    }
}

void BoxPanelViewer::Take(const InventoryResponse& inventory) {
    _dataList.clear();
    // Boxes come before packs, and their `count` stays 0.
    for (const BoxResponse& row : inventory.boxes) {
        _dataList.append(BoxItemInfo::OfBox(row));
    }
    for (const PackResponse& row : inventory.packs) {
        _dataList.append(BoxItemInfo::OfPack(row));
    }
}

void ItemPanelViewer::Take(const InventoryResponse& inventory) {
    _dataList = ItemInventoryDirector::GetItems(inventory);
}

void MaterialsPanelViewer::Take(const InventoryResponse& inventory) {
    _dataList = {};
    for (const MaterialResponse& row : inventory.materials) {
        _dataList.append(MaterialInfo::Of(row));
    }
}

void ItemInventoryEmptyListText::OnEnabled() {
    UpdateView();
    ListenWhileEnabled(EventName::Server::LoadInventory, &ItemInventoryEmptyListText::UpdateView);
}

void ItemInventoryEmptyListText::UpdateView() {
    const auto& reply = LoadInventoryServerService::Response();
    if (reply.IsError()) {
        return;
    }
    bool isEmpty = true;
    if (itemType == ItemType::Fragment) {
        isEmpty = reply.data.fragments.isEmpty();
    } else if (itemType == ItemType::Material) {
        isEmpty = reply.data.materials.isEmpty();
    }
    text->SetText(isEmpty ? emptyListString : QString());
    // Only the picture: hidden, it would stop hearing the replies that may empty the tab.
    Object()->setVisible(isEmpty);
}

KAVO_REGISTER(LoadInventoryHandler, FragmentItemCellViewGroup, BoxItemCellViewGroup, ItemInventoryCellViewGroup,
              MaterialCellViewGroup, FragmentPanelViewer, BoxPanelViewer, ItemPanelViewer, MaterialsPanelViewer,
              ItemInventoryEmptyListText)

} // namespace kavo

#include "moc_InventoryGrids.cpp"
