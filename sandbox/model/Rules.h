/*
 * Holds prices, limits, chances and prize tables as compile-time constants, with small functions
 * where a figure depends on star, rarity or rank. Drop rows suit Dice::PickByRate, and
 * Account::Receive credits the row drawn; PrizeRow tables are searched by RateOfRank. Hero and
 * Tree take defaults from here, so a change also alters what new ones start with.
 */
#pragma once

#include <array>

/// The figures that the sandbox both publishes in the game configuration and plays by.
namespace kavo::sandbox::rules {

struct Cost {
    int pebran;
    int kavo;
};

/// The share of a pool that each rank from `first` to `last` is paid.
struct PrizeRow {
    int first;
    int last;
    double rate;
};

/// One outcome of a chest; `type` is 0 for Pebran and otherwise a fragment kind.
struct Drop {
    int type;
    int amount;
    double rate;
};

// Fragment kinds are positive, which leaves 0 and the negatives for other outcomes.
// Account::Receive needs a case for each of these, or it would book the drop as fragments.
constexpr int PebranDrop = 0;
constexpr int VekoDrop = -1;
constexpr int MissDrop = -2;
constexpr int LandFragment = 9;
inline constexpr std::array FragmentKinds{1, 2, 3, 4, LandFragment};
constexpr int MaterialKinds = 8;

constexpr int Elements = 5;
constexpr int Skins = 2;
constexpr int TopStar = 6;
constexpr int TopRarity = 6;
constexpr int ExpPerLevel = 100;
constexpr int BreedingLimit = 5;
constexpr int BreedingLevel = 8;
constexpr int TeamSize = 3;
constexpr double TopTeamBuff = 0.2;
/// The support element that suits each main element, from Metal on.
inline constexpr std::array SuitedSupport{4, 3, 1, 5, 2};

// Star 1 gives 8 and star 6 gives 48; star 0 gives 0, so LevelCap(star - 1) also works as a lower
// bound for star 1.
constexpr int LevelCap(int star) {
    return 8 * star;
}
constexpr double SupportBuff(int star, int rarity) {
    return (star + rarity) / 100.0;
}
constexpr int RestorePricePerLevel(int star) {
    return 50 * star;
}
// Takes the star after the fusion: reaching star 3 costs 6000 Pebran and 30 Kavo.
constexpr Cost FusionCost(int newStar) {
    return {2000 * newStar, 10 * newStar};
}
constexpr int PartsRaisedByFusion(int newStar) {
    return newStar;
}
constexpr Cost BreedingCost(int time) {
    return {1500 * time, 5 * time};
}

constexpr int EnergyIntervalSeconds = 4 * 3600;
inline constexpr std::array EnergyCapacity{60, 100, 150, 220, 300};
inline constexpr std::array EnergyUpgradeCost{0, 2000, 5000, 12000, 30000};

constexpr int EnergyPerBattle(int star) {
    return 3 + star;
}
constexpr int EnergyPerInterval(int star) {
    return 10 + 5 * star;
}
constexpr int PveReward(int star) {
    return 100 * star;
}

constexpr double LoseStreakBuff = 0.1;
constexpr int RewardLockDays = 5;
constexpr int NationLockDays = 7;
inline constexpr std::array Nations{"US", "VN", "JP", "KR", "PH", "ID", "BR", "DE", "FR", "GB"};

constexpr int TicketPrice = 500;
constexpr int FreeRoomRewards = 5;
constexpr int LeaderboardRows = 500;
constexpr int SeasonDays = 14;
constexpr float SeasonPoolShare = 0.05F;
// Rates are per rank, so a row pays its rate times its width: 0.2 + 0.12 + 0.08 + 7 * 0.03 + 40 *
// 0.006 + 50 * 0.003 = 1, the whole pool.
inline constexpr std::array<PrizeRow, 6> SeasonPrizes{
    {{1, 1, 0.2}, {2, 2, 0.12}, {3, 3, 0.08}, {4, 10, 0.03}, {11, 50, 0.006}, {51, 100, 0.003}}};
// The rates must keep adding up to 1: PickByRate subtracts them in turn and gives any remainder to
// the last row.
inline constexpr std::array<Drop, 5> KeyDrops{{{PebranDrop, 100, 0.45},
                                               {PebranDrop, 400, 0.25},
                                               {PebranDrop, 2000, 0.05},
                                               {LandFragment, 1, 0.2},
                                               {LandFragment, 3, 0.05}}};

constexpr int ChestPebran = 1000;
constexpr int ChestEnergy = 1;
constexpr int ChestLandFragments = 10000;
constexpr int LuckyPointsToClaim = 100;
inline constexpr std::array<Drop, 8> ChestDrops{{{MissDrop, 0, 0.25},
                                                 {PebranDrop, 500, 0.3},
                                                 {PebranDrop, 2000, 0.1},
                                                 {PebranDrop, 50000, 0.005},
                                                 {VekoDrop, 100, 0.2},
                                                 {VekoDrop, 1000, 0.045},
                                                 {LandFragment, 1, 0.08},
                                                 {LandFragment, 5, 0.02}}};

constexpr int LotteryPrice = 100;
// Shares out the whole pool too: 0.39 for the first three ranks, 7 * 0.03 = 0.21 and 40 * 0.01 =
// 0.4.
inline constexpr std::array<PrizeRow, 5> LotteryPrizes{
    {{1, 1, 0.2}, {2, 2, 0.12}, {3, 3, 0.07}, {4, 10, 0.03}, {11, 50, 0.01}}};

constexpr int TreeHealth = 7;
constexpr int FertilizingsPerDay = 5;
constexpr int FertilizingsPerGoldFruit = 35;
constexpr int FruitsPerWatering = 1;
constexpr int FruitsPerFertilizing = 2;
constexpr int WateringPebran = 100;
constexpr int WateringVeko = 40;
constexpr int FertilizingPebran = 250;
constexpr int FertilizingVeko = 100;
constexpr int TreeRestorePebran = 5000;
constexpr int FragmentsToPlant = 10;
constexpr int TreesPerHero = 5;
constexpr int TreeSolix = 25;
constexpr int TreeBusd = 100;

// Both ends of a row count: in SeasonPrizes rank 10 gets 0.03 and rank 11 gets 0.006. A rank
// outside the rows, such as 0 or 101, gets 0.
template <typename Rows>
constexpr double RateOfRank(const Rows& rows, int rank) {
    for (const PrizeRow& row : rows) {
        if (row.first <= rank && rank <= row.last) {
            return row.rate;
        }
    }
    return 0;
}

} // namespace kavo::sandbox::rules
