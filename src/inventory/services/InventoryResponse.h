/*
 * Plain records for the inventory reply, with the last one gathering lists of the others. Each
 * record names its JSON fields in its own `KAVO_JSON` line, so a new field has to be added there
 * as well as declared.
 */
#pragma once

#include "engine/json/Record.h"

namespace kavo {

struct FragmentResponse {
    int number = 0;
    /// A `FragmentType`.
    int type = 0;
    KAVO_JSON(number, type)
};

// Holds the same two numbers as `FragmentResponse` but in the opposite order, so filling it by
// position differs: {3, 1} is three of type 1 there and one of type 3 here.
struct MaterialResponse {
    /// A `MaterialType`.
    int type = 0;
    int number = 0;
    KAVO_JSON(type, number)
};

struct BoxResponse {
    qint64 id = 0;
    int type = 0;
    KAVO_JSON(id, type)
};

struct PackResponse {
    int number = 0;
    qint64 id = 0;
    int type = 0;
    KAVO_JSON(number, id, type)
};

struct ExpCardResponse {
    // A string, as for the stones and houses below, whereas boxes and packs have 64-bit numbers
    // for ids.
    QString id;
    int usedBattles = 0;
    int maxBattles = 0;
    int xBooster = 0;
    int star = 0;
    int rarity = 0;
    KAVO_JSON(id, usedBattles, maxBattles, xBooster, star, rarity)
};

struct FusionStoneResponse {
    QString id;
    int usedPoints = 0;
    int maxPoints = 0;
    /// A `HeroElement`.
    int element = 0;
    int star = 0;
    int rarity = 0;
    KAVO_JSON(id, usedPoints, maxPoints, element, star, rarity)
};

struct TrainingHouseRoom {
    int usedExp = 0;
    int expCapacity = 0;
    int star = 0;
    int rarity = 0;
    KAVO_JSON(usedExp, expCapacity, star, rarity)
};

struct TrainingHouseResponse {
    QString id;
    int rooms = 0;
    int rarity = 0;
    // Nothing in this record keeps the length of the list equal to `rooms`.
    QList<TrainingHouseRoom> listOfRooms;
    KAVO_JSON(id, rooms, rarity, listOfRooms)
};

/// All that the player holds besides heroes, trees and tokens, in the server's order.
struct InventoryResponse {
    QList<FragmentResponse> fragments;
    QList<MaterialResponse> materials;
    QList<BoxResponse> boxes;
    QList<PackResponse> packs;
    QList<ExpCardResponse> expCards;
    QList<FusionStoneResponse> fusionStones;
    QList<TrainingHouseResponse> trainingHouses;
    KAVO_JSON(fragments, materials, boxes, packs, expCards, fusionStones, trainingHouses)
};

} // namespace kavo
