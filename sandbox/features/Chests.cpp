/*
 * Answers the client's commands about the inventory, mystery chests and PvP keys, and gives the
 * console orders that set up a chest test. Opening chests and claiming lucky points both draw land
 * fragments from one pool, world.chestLandFragments, and both refuse once it is empty. The orders
 * prepare state that those handlers read later: queued drops, lucky points and the size of the
 * pool. Handlers check their conditions with Require before they change the account, and AddChests
 * ties each function to its command or order name.
 */
#include "sandbox/features/Features.h"
#include "sandbox/model/LogRows.h"

namespace kavo::sandbox {
namespace {

// Being checked before any cost is worked out, this also keeps count times the unit price small.
constexpr int MostChestsAtOnce = 10;

// A type whose count is down to zero may still have an entry in the map, so it is left out here.
// QMap iterates by key, which gives the rows in ascending order of type.
QJsonArray ItemRows(const QMap<int, int>& counts) {
    QJsonArray rows;
    for (const auto& [type, number] : counts.asKeyValueRange()) {
        if (number > 0) {
            rows.append(ItemRow(type, number));
        }
    }
    return rows;
}

QJsonValue LoadInventory(const Call& call) {
    const Inventory& inventory = call.Player().inventory;
    return QJsonObject{{"fragments", ItemRows(inventory.fragments)},
                       {"materials", ItemRows(inventory.materials)},
                       {"boxes", inventory.boxes},
                       {"packs", inventory.packs},
                       {"expCards", inventory.expCards},
                       {"fusionStones", inventory.fusionStones},
                       {"trainingHouses", inventory.trainingHouses}};
}

QString DropName(int type) {
    static const QMap<int, QString> names{{rules::MissDrop, "MISS"},     {rules::VekoDrop, "VEKO"},
                                          {rules::PebranDrop, "PEBRAN"}, {1, "EXP_CARD_FRAGMENT"},
                                          {2, "FUSION_STONE_FRAGMENT"},  {3, "TRAINING_HOUSE_FRAGMENT"},
                                          {4, "NFT_CARD_FRAGMENT"},      {rules::LandFragment, "LAND_FRAGMENT"}};
    // A type that is not in the table gives an empty name, not an error, so a new kind of drop
    // needs a line here as well.
    return names.value(type);
}

QJsonValue DescribeChest(const Call& call) {
    return QJsonObject{{"myLuckyPoint", call.Player().luckyPoints},
                       {"numberRemainLandFragment", call.world.chestLandFragments}};
}

// These are the rates of the table itself. Drops queued by QueueChest do not show in them.
QJsonValue ListChestRates(const Call&) {
    return ToArray(rules::ChestDrops, [](const rules::Drop& drop) {
        return QJsonObject{{"type", DropName(drop.type)}, {"quantity", drop.amount}, {"rate", drop.rate}};
    });
}

QJsonValue OpenChests(const Call& call) {
    World& world = call.world;
    Account& account = call.Player();
    // A missing or non-numeric field becomes 0 here and is refused by the next check.
    const int count = call.data["numberChest"].toInt();
    Require(count > 0 && count <= MostChestsAtOnce, "Invalid number of chests");
    Require(world.chestLandFragments > 0, "The chests are empty");
    // Energy is checked before the pebran is spent, so a player who is short of energy loses
    // neither.
    Require(account.energy >= count * rules::ChestEnergy, "Not enough energy");
    account.SpendPebran(count * rules::ChestPebran);
    account.SpendEnergy(count * rules::ChestEnergy);

    QJsonArray rows;
    QJsonArray won;
    for (int i = 0; i < count; ++i) {
        // Queued drops go first, in the order they were queued, and each is used once. With 3
        // queued and 5 chests opened, the first 3 are the queued ones and the last 2 are rolled.
        // The drop is a copy, so trimming it below leaves the rate table alone.
        rules::Drop drop =
            world.nextChests.isEmpty() ? world.dice.PickByRate(rules::ChestDrops) : world.nextChests.takeFirst();
        if (drop.type == rules::LandFragment) {
            // Trimming keeps the pool from going below zero: with 2 fragments left, a drop of 5
            // becomes 2. It must come before Receive and the reply row, so that the pool, the
            // account and the client agree on the amount.
            drop.amount = std::min(drop.amount, world.chestLandFragments);
            world.chestLandFragments -= drop.amount;
        }
        account.Receive(drop);
        rows.append(QJsonObject{{"type", DropName(drop.type)}, {"number", drop.amount}});
        // The reply has a row for each chest, misses included, while the log keeps only what was
        // won.
        if (drop.type != rules::MissDrop) {
            won.append(rows.last());
        }
    }
    account.logs.chests.append(ChestRow(world.Now(), count, won));
    world.Push(account.address, "UPDATE_ENERGY", QJsonObject{{"energy", account.energy}});
    return rows;
}

// Trades lucky points for one land fragment from the shared pool. Points above the threshold stay:
// if the claim took 100, a player with 130 would keep 30.
QJsonValue ClaimLuckyPoints(const Call& call) {
    Account& account = call.Player();
    Require(account.luckyPoints >= rules::LuckyPointsToClaim, "Not enough lucky points");
    Require(call.world.chestLandFragments > 0, "The chests are empty");
    account.luckyPoints -= rules::LuckyPointsToClaim;
    --call.world.chestLandFragments;
    // The map's operator[] adds a missing entry as 0, so a first fragment needs no special case.
    ++account.inventory.fragments[rules::LandFragment];
    return QJsonObject{{"status", "SUCCESS"}};
}

QJsonValue ListChestOpenings(const Call& call) {
    return call.Player().logs.chests;
}

// Shared by the two key commands. Each key gives one roll on the KeyDrops table, and the rows
// carry the numeric type where OpenChests sends a name.
QJsonValue UseKeys(const Call& call, int count) {
    Account& account = call.Player();
    Require(count > 0 && count <= account.keys, "Not enough PvP keys");
    account.keys -= count;
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        const rules::Drop drop = call.world.dice.PickByRate(rules::KeyDrops);
        account.Receive(drop);
        rows.append(QJsonObject{{"type", drop.type}, {"amount", drop.amount}});
    }
    return rows;
}

QJsonValue OpenWithKeys(const Call& call) {
    return UseKeys(call, call.data["numberPVPKey"].toInt());
}

// Spends the whole stock of keys at once. With no keys the count is 0, which UseKeys refuses.
QJsonValue ConvertKeys(const Call& call) {
    return UseKeys(call, call.Player().keys);
}

void QueueChest(const Order& order) {
    static const QMap<QString, int> kinds{{"miss", rules::MissDrop},
                                          {"veko", rules::VekoDrop},
                                          {"pebran", rules::PebranDrop},
                                          {"land", rules::LandFragment}};
    const QString kind = order.words.value(0).toLower();
    Require(kinds.contains(kind), "say miss, veko, pebran or land");
    // The drop goes to the end of the queue that OpenChests empties from the front. A miss has
    // amount 0, and the final 1 only fills the rate, which OpenChests does not read.
    order.world.nextChests.append({kinds[kind], kind == "miss" ? 0 : order.Amount(1, 1), 1});
}

void SetLuckyPoints(const Order& order) {
    order.Player().luckyPoints = order.Amount(0);
}

void SetChestLand(const Order& order) {
    order.world.chestLandFragments = order.Amount(0);
}

} // namespace

void AddChests(Routes& routes) {
    routes.console.append({{"chest miss|veko|pebran|land [AMOUNT]", "fill the next mystery chest", QueueChest},
                           {"lucky POINTS", "set the lucky points", SetLuckyPoints},
                           {"chest-land COUNT", "set the land fragments left in the mystery chests", SetChestLand}});
    routes.commands.insert({{"LOAD_INVENTORY", LoadInventory},
                            {"GET_MYSTERY_CHEST_INFO", DescribeChest},
                            {"CALCULATE_MYSTERY_CHEST_RATE", ListChestRates},
                            {"OPEN_MYSTERY_CHEST", OpenChests},
                            {"CLAIM_MYSTERY_CHEST_LUCKY_POINT", ClaimLuckyPoints},
                            {"GET_LOG_MYSTERY_CHEST", ListChestOpenings},
                            {"OPEN_PVP_BOX_REWARD_EARNKEY", OpenWithKeys},
                            {"CONVERT_PVP_KEY_TO_REWARD", ConvertKeys}});
}

} // namespace kavo::sandbox
