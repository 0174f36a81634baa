/*
 * Describes the tree section of the game configuration and the coins its prices are in. The
 * records hold what the server sent and check or convert nothing, so ranges and number parsing are
 * left to the reader. The coin enum stands outside the Config namespace and ahead of the records,
 * because Price holds one by value.
 */
#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include "engine/json/Record.h"
#endif

namespace kavo {

KAVO_ENUM(TreeCoinType, Unknown = -1, Solix = 0, BUsd = 1, Veko = 2, Pebran = 3)
/// A coin that the server adds to a price is that price's alone: the rest of the configuration is still read.
KAVO_ENUM_UNKNOWN(TreeCoinType, Unknown)

} // namespace kavo

namespace kavo::Config {

/// What a tree costs to buy and to care for, and what it bears.
struct TreeConfig {
    // Costs are whole amounts, with the coin given by the member's name. All start at 0, so a cost
    // of 0 can also mean that no configuration has been loaded.
    struct General {
        int veKoCostPerWatering = 0;
        int pebranCostPerWatering = 0;
        int veKoCostPerFertilizing = 0;
        int pebranCostPerFertilizing = 0;
        int pebranCostToRestoreDyingTree = 0;
        int maxHealthPoint = 0;
        int numberHeroToActiveTree = 0;
        QString intervalTimeUpdateHealthPoint;
        int limitFertilizingPerDay = 0;
        int numberFruitPerFertilizing = 0;
        int numberFruitPerWatering = 0;
        QString fruitRate;
        int numberFragmentToActiveTree = 0;
        // The quoted names are the server's keys: a member can be renamed freely, its key cannot.
        KAVO_JSON(Key("veko_cost_per_watering", veKoCostPerWatering),
                  Key("pebran_cost_per_watering", pebranCostPerWatering),
                  Key("veko_cost_per_fertilizing", veKoCostPerFertilizing),
                  Key("pebran_cost_per_fertilizing", pebranCostPerFertilizing),
                  Key("pebran_cost_to_restore_dying_tree", pebranCostToRestoreDyingTree),
                  Key("max_health_point", maxHealthPoint), Key("number_hero_to_active_tree", numberHeroToActiveTree),
                  Key("interval_time_update_health_point", intervalTimeUpdateHealthPoint),
                  Key("limit_fertilizing_per_day", limitFertilizingPerDay),
                  Key("number_fruit_per_fertilizing", numberFruitPerFertilizing),
                  Key("number_fruit_per_watering", numberFruitPerWatering), Key("fruit_rate", fruitRate),
                  Key("number_fragment_to_active_tree", numberFragmentToActiveTree))
    };

    struct FruitRare {
        QString rate;
        QString rarity;
        KAVO_JSON(rate, rarity)
    };

    // The bare names below are the JSON keys themselves, so renaming a member here changes what is
    // read. The star is text, unlike the int star of the energy rows, and must be parsed before it
    // is compared with a number.
    struct HeroFruitRate {
        QString star;
        QString rarity1;
        QString rarity2;
        QString rarity3;
        QString rarity4;
        QString rarity5;
        QString rarity6;
        KAVO_JSON(star, rarity1, rarity2, rarity3, rarity4, rarity5, rarity6)
    };

    struct Price {
        // A fresh Price is 0 Solix, not Unknown.
        TreeCoinType money = TreeCoinType::Solix;
        qint64 quantity = 0;
        KAVO_JSON(money, quantity)
    };

    General general;
    QList<FruitRare> fruitRare;
    QList<HeroFruitRate> heroFruitRate;
    /// The Solix price first, the BUsd price second.
    QList<Price> price;
    KAVO_JSON(general, Key("fruit_rare", fruitRare), Key("hero_fruit_rate", heroFruitRate), price)
};

} // namespace kavo::Config
