#pragma once

#include "engine/widgets/RecyclingList.h"
#include "inventory/items/BoxItemViews.h"
#include "inventory/items/FragmentItemViews.h"
#include "inventory/items/ItemInventory.h"
#include "inventory/items/MaterialViews.h"

namespace kavo {

struct InventoryResponse;

/// Sends one inventory request each time its screen is shown, while the player is logged in, and waits for it.
class LoadInventoryHandler : public Component {
    KAVO_COMPONENT

    void EmitLoadInventoryEvent();

private:
    void OnCreated() override { EmitLoadInventoryEvent(); }
    void OnEnabled() override;
    void OnDisabled() override { _isInventoryLoaded = false; }

    bool _isInventoryLoaded = false;
};

namespace InventoryRows {

inline const ItemInventory* Present(const ItemInventoryRecord& item) {
    return item.get();
}

template <class Record>
const Record* Present(const Record& record) {
    return &record;
}

/// Gives each core view of a row the record at its place, from `startIndex` on; those past the end are reset.
template <class Core, class Record>
void Fill(const QList<Core*>& cores, const QList<Record>& records, qsizetype startIndex) {
    for (qsizetype i = 0; i < cores.size(); ++i) {
        const qsizetype index = startIndex + i;
        const auto* record = index < records.size() ? Present(records[index]) : nullptr;
        if (record) {
            cores[i]->UpdateView(*record);
        } else {
            cores[i]->UpdateDefault();
        }
    }
}

} // namespace InventoryRows

/// One row of the fragment grid.
class FragmentItemCellViewGroup : public Component {
    KAVO_COMPONENT
    KAVO_LIST(FragmentItemCoreView, fragmentItemCoreViews)

    qsizetype GetNumberItemInPerCellView() const { return fragmentItemCoreViews.size(); }
    void UpdateView(const QList<FragmentItemInfo>& dataList, qsizetype startIndex) {
        InventoryRows::Fill(fragmentItemCoreViews, dataList, startIndex);
    }
};

/// One row of the box grid.
class BoxItemCellViewGroup : public Component {
    KAVO_COMPONENT
    KAVO_LIST(BoxItemCoreView, boxItemCoreViews)

    qsizetype GetNumberItemInPerCellView() const { return boxItemCoreViews.size(); }
    void UpdateView(const QList<BoxItemInfo>& dataList, qsizetype startIndex) {
        InventoryRows::Fill(boxItemCoreViews, dataList, startIndex);
    }
};

/// One row of the item grid.
class ItemInventoryCellViewGroup : public Component {
    KAVO_COMPONENT
    KAVO_LIST(ItemInventoryCoreView, itemInventoryCoreViews)

    qsizetype GetNumberItemInPerCellView() const { return itemInventoryCoreViews.size(); }
    void UpdateView(const QList<ItemInventoryRecord>& dataList, qsizetype startIndex) {
        InventoryRows::Fill(itemInventoryCoreViews, dataList, startIndex);
    }
};

/// One row of the material grid.
class MaterialCellViewGroup : public Component {
    KAVO_COMPONENT
    KAVO_LIST(MaterialCoreView, materialItemCoreViews)

    qsizetype GetNumberItemInPerCellView() const { return materialItemCoreViews.size(); }
    void UpdateView(const QList<MaterialInfo>& dataList, qsizetype startIndex) {
        InventoryRows::Fill(materialItemCoreViews, dataList, startIndex);
    }
};

/// A grid of one kind of record, in rows of a fixed number of cells, drawn from the last inventory reply.
class InventoryPanelViewer : public Component {
    KAVO_BASE
    KAVO_REF(RecyclingList, listScroller)

public:
    /// A card of the grid is 164 tall; the rest is the gap that the picked card's frame stands out into.
    static constexpr qreal RowHeight = 168;

    qsizetype GetNumberOfCells() const;
    qreal GetCellViewSize(qsizetype /*dataIndex*/) const { return RowHeight; }
    /// Names and fills the recycled row of `dataIndex`.
    void GetCellView(QQuickItem* cell, qsizetype dataIndex);

protected:
    virtual QQmlComponent* RowTemplate() const = 0;
    virtual qsizetype RowLength(QQuickItem* row) const = 0;
    /// Takes the records of its kind from the reply.
    virtual void Take(const InventoryResponse& inventory) = 0;
    virtual qsizetype RecordCount() const = 0;
    virtual void FillRow(QQuickItem* row, qsizetype startIndex) const = 0;

    /// Reads the cached reply and shows it from the top; a refusal leaves the grid as it is.
    void LoadData();

private:
    void OnCreated() override;
    void OnEnabled() override;

    qsizetype _numberItemInPerRow = 1;
};

/// Carries the row template and the records of one kind.
template <class Group, class Record>
class InventoryPanelViewerOf : public InventoryPanelViewer {
protected:
    qsizetype RowLength(QQuickItem* row) const override {
        const Group* group = FindComponentBelow<Group>(row);
        return group ? group->GetNumberItemInPerCellView() : 0;
    }

    qsizetype RecordCount() const override { return _dataList.size(); }

    void FillRow(QQuickItem* row, qsizetype startIndex) const override {
        if (Group* group = FindComponentBelow<Group>(row)) {
            group->UpdateView(_dataList, startIndex);
        }
    }

    QList<Record> _dataList;
};

class FragmentPanelViewer : public InventoryPanelViewerOf<FragmentItemCellViewGroup, FragmentItemInfo> {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, fragmentTemplate)

    void OnLoadFragmentInventory() { LoadData(); }

private:
    QQmlComponent* RowTemplate() const override { return fragmentTemplate; }
    void Take(const InventoryResponse& inventory) override;
};

class BoxPanelViewer : public InventoryPanelViewerOf<BoxItemCellViewGroup, BoxItemInfo> {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, boxTemplate)

    void OnLoadBoxInventory() { LoadData(); }

private:
    QQmlComponent* RowTemplate() const override { return boxTemplate; }
    void Take(const InventoryResponse& inventory) override;
};

class ItemPanelViewer : public InventoryPanelViewerOf<ItemInventoryCellViewGroup, ItemInventoryRecord> {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, itemTemplate)

    void OnLoadItemInventory() { LoadData(); }

private:
    QQmlComponent* RowTemplate() const override { return itemTemplate; }
    void Take(const InventoryResponse& inventory) override;
};

class MaterialsPanelViewer : public InventoryPanelViewerOf<MaterialCellViewGroup, MaterialInfo> {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, materialTemplate)

    void OnLoadMaterialInventory() { LoadData(); }

private:
    QQmlComponent* RowTemplate() const override { return materialTemplate; }
    void Take(const InventoryResponse& inventory) override;
};

/// Says that a tab has nothing to show. Only fragments and leaves are counted; for the other tabs it always shows.
class ItemInventoryEmptyListText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(ItemType, itemType, ItemType::None)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, emptyListString)

    void UpdateView();

private:
    void OnEnabled() override;
};

} // namespace kavo
