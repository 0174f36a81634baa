/*
 * Holds the inventory and mystery chest sections of the config as plain records described for
 * JSON. Inventory adds lookups that search a list by type and return a copy of the row;
 * MysteryChest is data alone, and its readers must interpret it.
 */
#pragma once

#include "engine/json/Record.h"
#include "net/config/Rows.h"

namespace kavo::Config {

/// The names of the inventory's items, and the prices of working them. An unknown type gives an empty row.
struct Inventory {
    struct FragmentInventoryInfo {
        int amountOfFragmentToCombineBox = 0;
        QString fragmentName;
        int fragmentType = 0;
        QString description;
        // The quoted strings are the JSON keys and must match the data letter for letter, whatever
        // the C++ members are called. A member listed without Key goes by its own name, so
        // renaming it changes the key too.
        KAVO_JSON(Key("amout_of_fragment_to_combine_box", amountOfFragmentToCombineBox),
                  Key("fragment_name", fragmentName), Key("fragment_type", fragmentType), description)
    };

    struct MaterialInventoryInfo {
        int materialType = 0;
        QString materialName;
        QString description;
        KAVO_JSON(Key("material_type", materialType), Key("material_name", materialName), description)
    };

    // One shape serves four price lists. Their aliases are all the same type, so the compiler
    // won't notice a price taken from the wrong list.
    struct ItemPrice {
        qint64 pebran = 0;
        int id = 0;
        qint64 kavo = 0;
        KAVO_JSON(pebran, id, kavo)
    };

    using CombineBoxPrice = ItemPrice;
    using UnboxPrice = ItemPrice;
    using LandPackPrice = ItemPrice;
    using LandUnpackPrice = ItemPrice;

    QList<FragmentInventoryInfo> fragmentInformation;
    QList<MaterialInventoryInfo> materialInformation;
    QList<CombineBoxPrice> combineBoxPrice;
    QList<UnboxPrice> unboxPrice;
    QList<LandPackPrice> landPackPrice;
    QList<LandUnpackPrice> landUnpackPrice;
    KAVO_JSON(Key("fragment_information", fragmentInformation), Key("material_infomation", materialInformation),
              Key("combine_box_price", combineBoxPrice), Key("unbox_price", unboxPrice),
              Key("land_pack_price", landPackPrice), Key("land_unpack_price", landUnpackPrice))

    FragmentInventoryInfo GetFragmentInventory(int type) const {
        return FirstRow(fragmentInformation, &FragmentInventoryInfo::fragmentType, type);
    }

    MaterialInventoryInfo GetMaterialInventoryInfo(int type) const {
        return FirstRow(materialInformation, &MaterialInventoryInfo::materialType, type);
    }

    // The type is matched against the row's id. An unlisted one costs 0 in both coins, so the
    // price alone doesn't tell it from a free item.
    CombineBoxPrice GetPriceToAssemble(int type) const { return FirstRow(combineBoxPrice, &ItemPrice::id, type); }
    LandPackPrice GetPriceToPack(int type) const { return FirstRow(landPackPrice, &ItemPrice::id, type); }
    UnboxPrice GetPriceToUnbox(int type) const { return FirstRow(unboxPrice, &ItemPrice::id, type); }
    LandUnpackPrice GetPriceToUnpack(int type) const { return FirstRow(landUnpackPrice, &ItemPrice::id, type); }
};

/// The mystery chest's price, odds and limits.
struct MysteryChest {
    // The chest's rates are kept as text, unlike its price and limits, so they need converting
    // before any arithmetic.
    struct StarBuffRate {
        QString star;
        QString star_buff_rate;
        KAVO_JSON(star, star_buff_rate)
    };

    struct GenerationBuffRate {
        QString generation;
        QString generation_buff_rate;
        KAVO_JSON(generation, generation_buff_rate)
    };

    struct Price {
        int pebran = 0;
        int energy = 0;
        KAVO_JSON(pebran, energy)
    };

    struct RateDropFragmentDefault {
        QString id_fragment;
        QString rate_drop;
        KAVO_JSON(id_fragment, rate_drop)
    };

    struct RarityBuffRate {
        QString rarity;
        QString rarity_buff_rate;
        KAVO_JSON(rarity, rarity_buff_rate)
    };

    QList<StarBuffRate> star_buff_rate;
    QList<GenerationBuffRate> generation_buff_rate;
    Price price;
    QList<RateDropFragmentDefault> rate_drop_fragment_default;
    QList<RarityBuffRate> rarity_buff_rate;
    // Both limits are 0 until the config has been read.
    int limit_number_land_fragment = 0;
    int limit_lucky_point_to_claim = 0;
    KAVO_JSON(star_buff_rate, generation_buff_rate, price, rate_drop_fragment_default, rarity_buff_rate,
              limit_number_land_fragment, limit_lucky_point_to_claim)
};

} // namespace kavo::Config
