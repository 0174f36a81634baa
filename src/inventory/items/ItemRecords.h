#pragma once

#include "inventory/items/ItemEnums.h"

namespace kavo::KAVOGame::UI::Screen::Inventory {

/// A row of a reply that counts one kind of thing.
template <class Row>
concept CountedRow = requires(const Row& row) {
    row.type;
    row.number;
};

/// An amount of one kind of fragment, or of a reward.
struct FragmentItemInfo {
    /// A `FragmentType`.
    int type = 0;
    int count = 0;
    /// How many make a box; 0 when the configuration does not say.
    int numberOfRequestsToCombine = 0;

    FragmentItemInfo() = default;
    FragmentItemInfo(int kind, int amount) : type(kind), count(amount) { SetNumberOfRequestsToCombine(); }
    explicit FragmentItemInfo(const CountedRow auto& row) : FragmentItemInfo(static_cast<int>(row.type), row.number) {}

    void SetNumberOfRequestsToCombine();
};

/// One entry of the box tab: a box, or a number of packs.
struct BoxItemInfo {
    /// A `FragmentType`.
    int type = 0;
    int count = 0;
    qint64 id = 0;
    BoxItemType boxItemType = BoxItemType::Box;

    static BoxItemInfo OfBox(const auto& row) { return {.type = row.type, .id = row.id}; }
    static BoxItemInfo OfPack(const CountedRow auto& row) { return {row.type, row.number, row.id, BoxItemType::Pack}; }
};

struct PvpTicket {
    int quantity = 0;
};

struct PvpChest {
    int quantity = 0;
    QualityChest qualityChest = QualityChest::None;
};

namespace Material {

/// An amount of one kind of leaf.
struct MaterialInfo {
    int type = 0;
    int count = 0;
    MaterialType materialType{};

    static MaterialInfo Of(const CountedRow auto& row) {
        return {row.type, row.number, static_cast<MaterialType>(row.type)};
    }
};

} // namespace Material

} // namespace kavo::KAVOGame::UI::Screen::Inventory

namespace kavo {
using KAVOGame::UI::Screen::Inventory::BoxItemInfo;
using KAVOGame::UI::Screen::Inventory::FragmentItemInfo;
using KAVOGame::UI::Screen::Inventory::PvpChest;
using KAVOGame::UI::Screen::Inventory::PvpTicket;
using KAVOGame::UI::Screen::Inventory::Material::MaterialInfo;
} // namespace kavo
