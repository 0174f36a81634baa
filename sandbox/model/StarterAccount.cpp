/*
 * Stocks a new account with heroes, trees, goods and a made-up past that cover many different
 * states. Account::Starter sets the plain figures and then runs the helpers in a fixed order,
 * since the trees and the past pick heroes from the list by position. One Dice passes through the
 * helpers that need chance, so adding or moving a throw changes what later ones get.
 */
#include "sandbox/model/Account.h"
#include "sandbox/model/LogRows.h"

namespace kavo::sandbox {
namespace {

// Starts at 1 to match Hero::Part::faction and the order of rules::SuitedSupport.
enum Element { Metal = 1, Wood, Water, Earth, Fire };

void GiveHeroes(Account& account, Dice& dice) {
    // The reference points into account.heroes and may dangle once another hero is added, so use
    // it before the next call.
    const auto add = [&](int element, int star, int rarity, int level) -> Hero& {
        return account.AddHero(Hero::Random(dice, element, star, rarity, level), dice);
    };
    account.pveTeam = {add(Fire, 3, 6, 20).Id(), add(Wood, 2, 5, 13).Id(), add(Water, 2, 4, 11).Id()};
    account.pvpTeam = {add(Water, 4, 5, 27).Id(), add(Metal, 3, 4, 18).Id(), add(Earth, 1, 3, 6).Id()};

    // Two pairs alike in element and star, at their cap with a full bar, so that IsFitForFusion
    // holds; Hero::Random alone gives at most 90 exp.
    for (const auto& [element, star] : {std::pair{Wood, 1}, {Wood, 1}, {Metal, 2}, {Metal, 2}}) {
        add(element, star, dice.Between(2, 4), rules::LevelCap(star)).exp = rules::ExpPerLevel;
    }
    // Heroes that stand below their best level. The star is one whose cap covers that level: 15 /
    // 8 + 1 = 2, 22 / 8 + 1 = 3 and 7 / 8 + 1 = 1.
    for (const auto& [level, maxLevel] : {std::pair{5, 15}, {12, 22}, {3, 7}}) {
        add(dice.Between(Metal, Fire), maxLevel / rules::LevelCap(1) + 1, dice.Between(2, 5), level).maxLevel =
            maxLevel;
    }
    for (int i = 0; i < 17; ++i) {
        // Runs through stars 1, 6, 5, 4, 3, 2 and starts over.
        const int star = 1 + i * 5 % rules::TopStar;
        // Stays above the cap of the star below and under its own: 1 to 7 for star 1, 41 to 47 for
        // star 6.
        const int level = dice.Between(rules::LevelCap(star - 1) + 1, rules::LevelCap(star) - 1);
        Hero& hero = add(Metal + i % rules::Elements, star, 1 + i / 3, level);
        hero.breedingsLeft = dice.Between(0, rules::BreedingLimit);
        hero.generation = dice.Between(0, 3);
    }
}

void GiveTrees(Account& account) {
    // Counts from the end of the list, clear of the team heroes at its front; the new state also
    // rules the hero out for fusion.
    const auto plant = [&](int indexFromEnd) {
        Hero& hero = account.heroes[account.heroes.size() - indexFromEnd];
        hero.state = Hero::ActiveTree;
        return QList{hero.Id()};
    };
    // Trees 101 and 102 share the last hero. Tree 101 is 2 fertilizings short of
    // rules::FertilizingsPerGoldFruit, 102 has used up its day, 103 has no hero, 104 has no health
    // left and 105 has 1.
    account.trees = {
        {.id = 101,
         .element = Wood,
         .health = 4,
         .silver = 12,
         .gold = 1,
         .fertilizedToday = 2,
         .fertilizingCount = 33,
         .heroIds = plant(1)},
        {.id = 102,
         .element = Water,
         .silver = 40,
         .gold = 3,
         .fertilizedToday = rules::FertilizingsPerDay,
         .fertilizingCount = 10,
         .heroIds = plant(1)},
        {.id = 103, .element = Fire},
        {.id = 104, .element = Earth, .health = 0, .silver = 3, .heroIds = plant(2)},
        {.id = 105, .element = Metal, .health = 1, .heroIds = plant(3)},
    };
}

void GiveInventory(Inventory& inventory, Dice& dice) {
    inventory.fragments = {{1, 120}, {2, 45}, {3, 100}, {4, 8}, {rules::LandFragment, 36}};
    for (int type = 1; type <= rules::MaterialKinds; ++type) {
        inventory.materials[type] = dice.Between(2, 60);
    }
    for (int type = 1; type <= 4; ++type) {
        inventory.boxes.append(QJsonObject{{"id", 7000 + type}, {"type", type}});
    }
    inventory.packs = {QJsonObject{{"id", 8001}, {"type", rules::LandFragment}, {"number", 10}}};
    for (int grade = 1; grade <= 2; ++grade) {
        inventory.expCards.append(QJsonObject{{"id", QString::number(1100 + grade)},
                                              {"usedBattles", 7 * grade},
                                              {"maxBattles", 25 * grade},
                                              {"xBooster", grade + 1},
                                              {"star", grade},
                                              {"rarity", 2 * grade}});
        inventory.fusionStones.append(QJsonObject{{"id", QString::number(2200 + grade)},
                                                  {"usedPoints", 30 * grade},
                                                  {"maxPoints", 100 * grade},
                                                  {"element", 2 * grade + 1},
                                                  {"star", grade + 1},
                                                  {"rarity", 2 * grade + 1}});
    }
    QJsonArray rooms;
    for (int grade = 1; grade <= 3; ++grade) {
        rooms.append(
            QJsonObject{{"usedExp", 150 * grade}, {"expCapacity", 1000 * grade}, {"star", grade}, {"rarity", grade}});
    }
    inventory.trainingHouses = {
        QJsonObject{{"id", "3301"}, {"rooms", rooms.size()}, {"rarity", 6}, {"listOfRooms", rooms}}};
}

void GivePast(Account& account, Dice& dice, const QDateTime& now) {
    const auto ago = [&](int days, int minutes) {
        // Depends on the UTC date, not the time of day: ago(6, 190) is 12:10 six days back.
        return now.date().addDays(-days).startOfDay(Qt::UTC).addSecs(9 * 3600 + 60 * minutes);
    };
    // With rules::RewardLockDays at 5, the unclaimed rewards of six days ago are older than the
    // lock, and those of four days and one day ago are within it.
    account.rewards = {{ago(9, 12), 1800, "PVE", true}, {ago(6, 5), 300, "PVE"},  {ago(6, 48), 240, "PVE"},
                       {ago(6, 190), 2400, "LOTTERY"},  {ago(4, 31), 270, "PVE"}, {ago(1, 77), 330, "PVE"},
                       {ago(1, 83), 210, "PVE"}};
    account.logs.battles = {BattleRow(ago(3, 20), 0, true, 100, 1), BattleRow(ago(2, 140), 5, false, 0, 4),
                            BattleRow(ago(1, 260), 1, true, 750, 7)};
    account.logs.chests = {
        ChestRow(ago(4, 15), 1, {ItemRow(rules::PebranDrop, 2000)}),
        ChestRow(ago(2, 35), 10,
                 {ItemRow(rules::VekoDrop, 100), ItemRow(rules::PebranDrop, 500), ItemRow(rules::LandFragment, 1)})};
    // Matches the LOTTERY reward above in time and amount; the ticket number is a hero's id, so
    // GiveHeroes must have run.
    account.logs.lottery = {LotteryRow(ago(6, 190), account.address, account.heroes[1].Id(), false, 2400)};
    account.logs.transfers = {TransferRow(ago(12, 3), dice.Hex(16), "DEPOSIT", 400000, TransferStatus::Success),
                              TransferRow(ago(8, 44), dice.Hex(16), "WITH_DRAW", 120000, TransferStatus::Cancel),
                              TransferRow(ago(7, 310), dice.Hex(16), "WITH_DRAW", 100000, TransferStatus::Success)};
}

} // namespace

// Takes the dice by value, so the caller's own copy is not advanced.
Account Account::Starter(const QString& address, Dice dice, const QDateTime& now) {
    Account account;
    account.address = address;
    account.nation = rules::Nations.front();
    account.pebran = 250000;
    account.veko = 18000;
    account.tickets = 25;
    account.keys = 24;
    account.energy = 84;
    account.energyLevel = 2;
    account.luckyPoints = rules::LuckyPointsToClaim + 4;
    account.wallet = {.pebran = 1000000,
                      .kavo = 1250,
                      .solix = 320,
                      .busd = 1500,
                      .allowance = 1000000000,
                      .totalClaimed = 95000,
                      .isApprovedForAll = true};
    account.standing = {.games = 81, .wins = 52, .ticketsSpent = 160, .goldChests = 49, .silverChests = 29};
    GiveHeroes(account, dice);
    GiveTrees(account);
    GiveInventory(account.inventory, dice);
    GivePast(account, dice, now);
    return account;
}

} // namespace kavo::sandbox
