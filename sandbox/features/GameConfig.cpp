/*
 * Builds the reply to LOAD_GAME_CONFIG, one large object of prices, rates and limits. Each section
 * function makes one branch, LoadGameConfig joins them, and Rows produces the numbered tables by
 * handing each number to a row builder. Much of the data comes from the same rules that the
 * command handlers use, so a change there reaches both the client's display and the handlers. Key
 * names, and whether a number is sent as text or as a number, differ between sections and are part
 * of the reply. Nothing here changes the world.
 */
#include "sandbox/features/Features.h"

#include <QLocale>

namespace kavo::sandbox {
namespace {

/// One row for each number from `first` to `last`.
QJsonArray Rows(int first, int last, const std::function<QJsonObject(int)>& row) {
    QJsonArray rows;
    for (int number = first; number <= last; ++number) {
        rows.append(row(number));
    }
    return rows;
}

// QString::number on a double keeps six significant digits and drops trailing zeros: 12 gives "12"
// and 0.5 gives "0.5". A whole number of seven digits would come out in exponent form, so larger
// values should not go through here.
QString AsText(double number) {
    return QString::number(number);
}

// A row that covers a single place is labelled with that place, such as "1", and a wider one with
// both ends, such as "4-10". The key for the rate is a parameter because the lottery and the PvP
// season name it differently.
QJsonArray PrizeTable(const auto& prizes, const QString& rateKey) {
    return ToArray(prizes, [&](const rules::PrizeRow& row) {
        const QString top = row.first == row.last ? AsText(row.first) : AsText(row.first) + '-' + AsText(row.last);
        return QJsonObject{{"top", top}, {rateKey, row.rate}};
    });
}

QJsonObject SupportSection() {
    // The blank first entry lets an element's number, counted from 1, index the list directly.
    const QStringList names{"", "Metal", "Wood", "Water", "Earth", "Fire"};
    const auto rule = [&](int main) -> QJsonObject {
        // SuitedSupport starts at index 0 for element 1, hence the minus one. Its value is an
        // element number again, so it can look up a name without adjustment.
        const int support = rules::SuitedSupport[main - 1];
        return {{"main", main}, {"main_class", names[main]}, {"support", support}, {"support_class", names[support]}};
    };
    const auto buffs = [](int star) {
        QJsonObject row{{"star", star}};
        for (int rarity = 1; rarity <= rules::TopRarity; ++rarity) {
            row["rarity_" + AsText(rarity)] = rules::SupportBuff(star, rarity);
        }
        return row;
    };
    return {{"mutal_generation_rule", Rows(1, rules::Elements, rule)},
            {"buff_rarity_star", Rows(1, rules::TopStar, buffs)}};
}

QJsonObject NationSection() {
    const auto country = [](const char* code) -> QJsonObject {
        // QLocale supplies the English country name from the two-letter code, so the list of
        // nations needs to hold codes alone.
        return {{"code", code}, {"name", QLocale::territoryToString(QLocale::codeToTerritory(QString(code)))}};
    };
    return {{"nation", ToArray(rules::Nations, country)}, {"limit-day-update-nation", rules::NationLockDays}};
}

// Joins the care costs, the fruit rates and the planting price. Several values are written as
// text, and the rarity keys have no underscore here, unlike those in SupportSection.
QJsonObject TreeSection() {
    const QJsonObject general{{"veko_cost_per_watering", rules::WateringVeko},
                              {"pebran_cost_per_watering", rules::WateringPebran},
                              {"veko_cost_per_fertilizing", rules::FertilizingVeko},
                              {"pebran_cost_per_fertilizing", rules::FertilizingPebran},
                              {"pebran_cost_to_restore_dying_tree", rules::TreeRestorePebran},
                              {"max_health_point", rules::TreeHealth},
                              {"number_hero_to_active_tree", 1},
                              {"interval_time_update_health_point", "86400000"},
                              {"limit_fertilizing_per_day", rules::FertilizingsPerDay},
                              {"number_fruit_per_fertilizing", rules::FruitsPerFertilizing},
                              {"number_fruit_per_watering", rules::FruitsPerWatering},
                              {"fruit_rate", "1"},
                              {"number_fragment_to_active_tree", rules::FragmentsToPlant}};
    const auto heroRates = [](int star) {
        QJsonObject row{{"star", AsText(star)}};
        for (int rarity = 1; rarity <= rules::TopRarity; ++rarity) {
            row["rarity" + AsText(rarity)] = "1";
        }
        return row;
    };
    return {{"general", general},
            {"fruit_rare", QJsonArray{QJsonObject{{"rarity", "SILVER"}, {"rate", "0.97"}},
                                      QJsonObject{{"rarity", "GOLD"}, {"rate", "0.03"}}}},
            {"hero_fruit_rate", Rows(1, rules::TopStar, heroRates)},
            {"price", QJsonArray{QJsonObject{{"money", "Solix"}, {"quantity", rules::TreeSolix * 1'000'000'000LL}},
                                 QJsonObject{{"money", "BUsd"}, {"quantity", rules::TreeBusd}}}}};
}

// The timings come from the running lottery, not from the rules, so the client gets those in force
// at the time of the call. They are held in seconds and sent in milliseconds: 60 becomes 60000.
QJsonObject LotterySection(const Lottery& lottery) {
    return {{"price", rules::LotteryPrice},
            {"reward_interval_time", lottery.cycleSeconds * 1000},
            {"reward_interval_close_time", lottery.closedSeconds * 1000},
            {"daily_reward_structure", PrizeTable(rules::LotteryPrizes, "reward")}};
}

QJsonObject PvpSection() {
    const auto entry = [](int star) -> QJsonObject {
        return {{"star", star}, {"pvp_ticket_require", 1}, {"key_reward", 1}};
    };
    // The id is the bare drop type, the same number that UseKeys returns, so the client can match
    // a reward to its row in this table.
    const auto drop = [](const rules::Drop& row) -> QJsonObject {
        return {{"id", row.type}, {"amount", row.amount}, {"rate_drop", row.rate}};
    };
    return {{"ticket_price", rules::TicketPrice},
            {"ticketOriginPrice", 600},
            {"pvpticket_require_pvpkey_reward", Rows(1, rules::TopStar, entry)},
            {"leaderboard_reward", PrizeTable(rules::SeasonPrizes, "rate_pebran_reward_per_prize")},
            {"open_box_reward", ToArray(rules::KeyDrops, drop)}};
}

// Describes fragments and materials and quotes the prices to combine and split them. Land has a
// type outside 1 to 4 and is sold under keys of its own, so its price lists hold one row each.
QJsonObject InventorySection() {
    const auto fragment = [](int type, const char* name, const char* description) -> QJsonObject {
        return {{"fragment_type", type},
                {"fragment_name", name},
                {"description", description},
                {"amout_of_fragment_to_combine_box", type == rules::LandFragment ? 10 : 100}};
    };
    // Index 0 is blank because material types count from 1. The list must reach as far as
    // MaterialKinds, so a new kind needs a colour here too.
    const QStringList colours{"", "Green", "Blue", "Violet", "Orange", "Red", "Teal", "Lemon", "Pink"};
    const auto material = [&](int type) -> QJsonObject {
        return {{"material_type", type},
                {"material_name", colours[type] + " Leaf"},
                {"description", "A rare " + colours[type].toLower() + " leaf, won in the arena."}};
    };
    // Quotes one cost for each type in the range. The cost is captured by value and repeated in
    // each row.
    const auto prices = [](int first, int last, rules::Cost cost) {
        return Rows(first, last, [=](int type) -> QJsonObject {
            return {{"id", type}, {"pebran", cost.pebran}, {"kavo", cost.kavo}};
        });
    };
    return {{"fragment_information",
             QJsonArray{fragment(1, "Exp Card Fragment", "Part of a card that multiplies a hero's experience."),
                        fragment(2, "Fusion Stone Fragment", "Part of a stone that helps a fusion along."),
                        fragment(3, "Training House Fragment", "Part of a house where heroes train."),
                        fragment(4, "NFT Card Fragment", "Part of a collector's card."),
                        fragment(rules::LandFragment, "Land Fragment", "A patch of soil for planting a tree.")}},
            {"material_infomation", Rows(1, rules::MaterialKinds, material)},
            {"combine_box_price", prices(1, 4, {3000, 10})},
            {"unbox_price", prices(1, 4, {1000, 5})},
            {"land_pack_price", prices(rules::LandFragment, rules::LandFragment, {2000, 8})},
            {"land_unpack_price", prices(rules::LandFragment, rules::LandFragment, {500, 2})}};
}

QJsonObject ChestSection() {
    // The key names both fields: "star" gives rows with "star" and "star_buff_rate". The rate is 0
    // for each grade, so none of the three tables changes a chance.
    const auto buffs = [](const QString& key) {
        return Rows(1, 6, [&](int grade) -> QJsonObject { return {{key, AsText(grade)}, {key + "_buff_rate", "0"}}; });
    };
    return {{"price", QJsonObject{{"pebran", rules::ChestPebran}, {"energy", rules::ChestEnergy}}},
            {"star_buff_rate", buffs("star")},
            {"generation_buff_rate", buffs("generation")},
            {"rarity_buff_rate", buffs("rarity")},
            {"rate_drop_fragment_default", QJsonArray{QJsonObject{{"id_fragment", "9"}, {"rate_drop", "0.1"}}}},
            {"limit_number_land_fragment", rules::ChestLandFragments},
            {"limit_lucky_point_to_claim", rules::LuckyPointsToClaim}};
}

// One row holds the rewards of all stars side by side, as star_1, star_2 and so on, instead of one
// row per star.
QJsonObject PveSection() {
    QJsonObject row{{"reward", "veko"}, {"rate", 0.68}};
    for (int star = 1; star <= rules::TopStar; ++star) {
        row["star_" + AsText(star)] = AsText(rules::PveReward(star));
    }
    return {{"pve_reward_rate", QJsonArray{row}}};
}

QJsonObject EnergySection() {
    const auto byStar = [](int star) -> QJsonObject {
        return {{"star", star},
                {"energy_per_pve", rules::EnergyPerBattle(star)},
                {"energy_gen_per_time", rules::EnergyPerInterval(star)}};
    };
    // Levels count from 1 and the tables from 0. The cost in a row is what it takes to reach that
    // level, which is why UpgradeEnergy, at level 1, charges the cost shown for level 2.
    const auto byLevel = [](int level) -> QJsonObject {
        return {{"level", level},
                {"capacity", rules::EnergyCapacity[level - 1]},
                {"upgrade_cost", rules::EnergyUpgradeCost[level - 1]}};
    };
    return {{"star_energy", Rows(1, rules::TopStar, byStar)},
            {"capacity", Rows(1, rules::EnergyCapacity.size(), byLevel)}};
}

QJsonObject LevelCapRow(int star) {
    return {{"star", AsText(star)}, {"level", AsText(rules::LevelCap(star))}};
}

// A star's tier starts one level above the cap of the star below. If the caps were 10 and 20, star
// 2 would cover levels 11 to 20. For star 1 this asks for LevelCap(0), so that call must stay
// valid.
QJsonObject RestoreRow(int star) {
    return {{"star", star},
            {"min_level", rules::LevelCap(star - 1) + 1},
            {"max_level", rules::LevelCap(star)},
            {"pebrans_per_level", rules::RestorePricePerLevel(star)}};
}

// The star is the one the hero has after the fusion, the same key by which Fuse looks up its cost.
// That is why the table starts at 2.
QJsonObject FusionRow(int star) {
    return {{"star", AsText(star)},
            {"quantity_level_up_body_part", AsText(rules::PartsRaisedByFusion(star))},
            {"max_level", AsText(rules::LevelCap(star))},
            {"PEBRAN", AsText(rules::FusionCost(star).pebran)},
            {"KAVO", AsText(rules::FusionCost(star).kavo)}};
}

// The time says which breeding of a hero this is, from 1 up to BreedingLimit. Breed works out the
// same number from the breedings left and adds the costs of both parents.
QJsonObject BreedingRow(int time) {
    return {{"times", AsText(time)},
            {"pebran", AsText(rules::BreedingCost(time).pebran)},
            {"kavo", AsText(rules::BreedingCost(time).kavo)}};
}

// Only the server time and the lottery timings are read from the world; the other sections take
// nothing from the call.
QJsonValue LoadGameConfig(const Call& call) {
    return QJsonObject{
        {"energyRecoverIntervalSec", rules::EnergyIntervalSeconds},
        {"server_time", ServerTime(call.world.Now())},
        {"support_hero", SupportSection()},
        {"game", QJsonObject{{"lose_streak_buff", rules::LoseStreakBuff}}},
        {"nation", NationSection()},
        {"tree", TreeSection()},
        {"level_capacity_star", QJsonObject{{"level_capacity_star", Rows(1, rules::TopStar, LevelCapRow)}}},
        {"lottery", LotterySection(call.world.lottery)},
        {"pvp", PvpSection()},
        {"restore_Level", QJsonObject{{"restore_level_price", Rows(1, rules::TopStar, RestoreRow)}}},
        {"inventory", InventorySection()},
        {"fusion", QJsonObject{{"price", Rows(2, rules::TopStar, FusionRow)}}},
        {"mystery_chest", ChestSection()},
        {"pve", PveSection()},
        {"energy", EnergySection()},
        {"breeding", QJsonObject{{"price", Rows(1, rules::BreedingLimit, BreedingRow)}}}};
}

} // namespace

void AddGameConfig(Routes& routes) {
    routes.commands.insert("LOAD_GAME_CONFIG", LoadGameConfig);
}

} // namespace kavo::sandbox
