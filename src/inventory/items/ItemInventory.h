#pragma once

#include "heroes/record/HeroEnums.h"
#include "inventory/items/ItemArtSets.h"
#include "inventory/services/InventoryResponse.h"
#include "ui/views/MemberViews.h"

#include <memory>

namespace kavo::KAVOGame::UI::Screen::Inventory {

/// An exp card, a fusion stone or a training house: one entry of the item tab.
struct ItemInventory {
    QString id;
    int rarity = 0;
    FragmentType itemInventoryType = FragmentType::None;

    virtual ~ItemInventory() = default;

protected:
    ItemInventory(QString itemId, int itemRarity, FragmentType kind)
        : id(std::move(itemId)), rarity(itemRarity), itemInventoryType(kind) {}
    ItemInventory(const ItemInventory&) = default;
    ItemInventory& operator=(const ItemInventory&) = default;
};

struct ExpCardItem : ItemInventory {
    int usedBattles = 0;
    int maxBattles = 0;
    int xBooster = 0;
    int star = 0;

    explicit ExpCardItem(const ExpCardResponse& row)
        : ItemInventory(row.id, row.rarity, FragmentType::ExpCard), usedBattles(row.usedBattles),
          maxBattles(row.maxBattles), xBooster(row.xBooster), star(row.star) {}
};

struct FusionStoneItem : ItemInventory {
    int usedPoints = 0;
    int maxPoints = 0;
    int star = 0;
    HeroElement element = HeroElement::None;

    explicit FusionStoneItem(const FusionStoneResponse& row)
        : ItemInventory(row.id, row.rarity, FragmentType::FusionStone), usedPoints(row.usedPoints),
          maxPoints(row.maxPoints), star(row.star), element(static_cast<HeroElement>(row.element)) {}
};

struct TrainingHouseItem : ItemInventory {
    int rooms = 0;
    QList<TrainingHouseRoom> listOfRooms;

    explicit TrainingHouseItem(const TrainingHouseResponse& row)
        : ItemInventory(row.id, row.rarity, FragmentType::TrainingHouse), rooms(row.rooms),
          listOfRooms(row.listOfRooms) {}
};

/// How an item travels in lists and in the selection: it keeps its kind.
using ItemInventoryRecord = std::shared_ptr<const ItemInventory>;

/// Makes the item of each kind of inventory row.
struct ItemInventoryDirector {
    static ItemInventoryRecord GetItemInventory(const ExpCardResponse& row) {
        return std::make_shared<ExpCardItem>(row);
    }
    static ItemInventoryRecord GetItemInventory(const FusionStoneResponse& row) {
        return std::make_shared<FusionStoneItem>(row);
    }
    static ItemInventoryRecord GetItemInventory(const TrainingHouseResponse& row) {
        return std::make_shared<TrainingHouseItem>(row);
    }

    /// Exp cards, then fusion stones, then training houses, each in the reply's order.
    static QList<ItemInventoryRecord> GetItems(const InventoryResponse& inventory);
};

} // namespace kavo::KAVOGame::UI::Screen::Inventory

namespace kavo {
using KAVOGame::UI::Screen::Inventory::ExpCardItem;
using KAVOGame::UI::Screen::Inventory::FusionStoneItem;
using KAVOGame::UI::Screen::Inventory::ItemInventory;
using KAVOGame::UI::Screen::Inventory::ItemInventoryDirector;
using KAVOGame::UI::Screen::Inventory::ItemInventoryRecord;
using KAVOGame::UI::Screen::Inventory::TrainingHouseItem;

class ItemInventoryCoreView : public CoreView<ItemInventory> {
    KAVO_COMPONENT
};

class ExpCardCoreView : public CoreView<ExpCardItem> {
    KAVO_COMPONENT
};

class FusionStoneCoreView : public CoreView<FusionStoneItem> {
    KAVO_COMPONENT
};

class TrainingHouseCoreView : public CoreView<TrainingHouseItem> {
    KAVO_COMPONENT
};

/// Shows the drawing of the item's kind.
class ItemInventoryImage : public MemberOf<ItemInventoryCoreView, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(FragmentArtSet, artSet)

    void UpdateView(const ItemInventory& item) override { Show(artSet->GetFragmentIcon(item.itemInventoryType)); }
};

/// Writes the item's rarity, for the badge of its colour.
class ItemInventoryRarityText : public MemberOf<ItemInventoryCoreView, TextMember> {
    KAVO_COMPONENT

    void UpdateView(const ItemInventory& item) override { Show(item.rarity); }
};

/// Shows its object only while the view holds an item.
class ItemInventoryActiveSetter : public ActiveSetterOf<ItemInventoryCoreView> {
    KAVO_COMPONENT
};

/// Shows its object only for one kind of item.
class ItemInventoryActiveByTypeSetter : public MemberOf<ItemInventoryCoreView, ActiveMember> {
    KAVO_COMPONENT
    Q_PROPERTY(bool isEnableDefault MEMBER activeDefault)
    KAVO_FIELD(FragmentType, itemType, FragmentType::None)

    void UpdateView(const ItemInventory& item) override { Show(item.itemInventoryType == itemType); }
};

} // namespace kavo
