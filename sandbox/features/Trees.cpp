/*
 * Keeps the players' trees and the sale that supplies them. A tree is activated by planting a hero
 * for land fragments; watering and fertilizing then cost money and yield fruits, which Harvest
 * empties. WaterTree and FertilizeTree let PayForCare check and charge before they change the
 * tree. At each day's boundary AgeTrees takes health from active trees and renews the fertilizing
 * allowance, and a tree at 0 health needs RestoreTree before it can be cared for again. The
 * console orders buy trees and move the sale between its stages.
 */
#include "sandbox/features/Features.h"

namespace kavo::sandbox {
namespace {

constexpr int SecondsPerDay = 24 * 3600;

QJsonObject TreeRecord(const Tree& tree) {
    return {{"id", tree.id},
            {"state", 1},
            {"faction", tree.element},
            {"healthPoint", tree.health},
            {"maxHealthPoint", rules::TreeHealth},
            {"intervalTimeUpdateHealthPoint", QString::number(SecondsPerDay * 1000)},
            {"fruits", QJsonObject{{"GOLD", tree.gold}, {"SILVER", tree.silver}}},
            {"plantHeroIds", ToArray(tree.heroIds)},
            {"numberLimitFertilizing", tree.fertilizedToday},
            {"limitFertilizingPerDay", rules::FertilizingsPerDay},
            {"numberFruitPerFertilizing", rules::FruitsPerFertilizing},
            {"fruitRate", 1},
            {"status", tree.heroIds.isEmpty() ? "INACTIVE" : "ACTIVE"},
            {"fertilizingCount", tree.fertilizingCount}};
}

QJsonValue ListTrees(const Call& call) {
    return ToArray(call.Player().trees, TreeRecord);
}

// Returns the tree inside the account, not a copy, so the commands change it in place.
Tree& SentTree(const Call& call) {
    return call.Player().TreeWithId(call.data["treeId"].toInt());
}

// Counts trees, not plantings, and so shows whether a hero is still busy anywhere.
qint64 TreesTendedBy(const Account& account, qint64 heroId) {
    return std::ranges::count_if(account.trees, [&](const Tree& tree) { return tree.heroIds.contains(heroId); });
}

QJsonValue Plant(const Call& call) {
    Account& account = call.Player();
    Tree& tree = SentTree(call);
    const QList<qint64> heroIds = ToIds(call.data["heroIds"]);
    Require(tree.heroIds.isEmpty(), "This tree is already active");
    Require(heroIds.size() == 1, "Choose one hero to plant");
    Hero& hero = account.HeroWithId(heroIds.first());
    // The tree being planted is still empty and is not counted yet, hence the strict comparison:
    // with a limit of 3, a hero with 2 trees may take another.
    Require(TreesTendedBy(account, hero.Id()) < rules::TreesPerHero, "This hero cannot care for more trees");
    // A reference, so that the subtraction below reaches the inventory; it comes after the last
    // check, so a refusal costs nothing.
    int& fragments = account.inventory.fragments[rules::LandFragment];
    Require(fragments >= rules::FragmentsToPlant, "Not enough land fragments");
    fragments -= rules::FragmentsToPlant;
    tree.heroIds = heroIds;
    hero.state = Hero::ActiveTree;
    return "Tree activated";
}

QJsonValue Unplant(const Call& call) {
    Account& account = call.Player();
    Tree& tree = SentTree(call);
    Require(!tree.heroIds.isEmpty(), "This tree is not active");
    // The tree's list is emptied before the loop runs. Otherwise TreesTendedBy would still count
    // this tree, and no hero would ever be released.
    for (const qint64 heroId : std::exchange(tree.heroIds, {})) {
        // A hero may have left the account since planting, and one who still tends another tree
        // stays in the active state.
        if (account.Owns(heroId) && TreesTendedBy(account, heroId) == 0) {
            account.HeroWithId(heroId).state = Hero::Bought;
        }
    }
    return "Tree deactivated";
}

// Charges for care but leaves the tree as it is; the caller applies the change afterwards. The
// caller also sets the upper limit, since watering and fertilizing are bounded differently.
void PayForCare(const Call& call, int count, int most, int pebranEach, int vekoEach) {
    const Tree& tree = SentTree(call);
    const QString currency = call.data["currency"].toString();
    Require(!tree.heroIds.isEmpty(), "This tree is not active");
    Require(tree.health > 0, "This tree is dead");
    // A count of 0 is allowed and costs nothing. The upper limit also bounds the price worked out
    // below.
    Require(count >= 0 && count <= most, "This tree does not need that much care");
    Require(currency == "Pebran" || currency == "VeKo", "Unknown currency");
    if (currency == "VeKo") {
        call.Player().SpendVeko(count * vekoEach);
    } else {
        call.Player().SpendPebran(count * pebranEach);
    }
}

QJsonValue WaterTree(const Call& call) {
    Tree& tree = SentTree(call);
    const int count = call.data["wateringNumber"].toInt();
    // The limit is the health that is missing, so watering cannot lift a tree above
    // rules::TreeHealth: at 7 of 10, at most 3 are accepted.
    PayForCare(call, count, rules::TreeHealth - tree.health, rules::WateringPebran, rules::WateringVeko);
    const int silver = count * rules::FruitsPerWatering;
    tree.health += count;
    tree.silver += silver;
    return QJsonObject{{"SILVER", silver}};
}

QJsonValue FertilizeTree(const Call& call) {
    Tree& tree = SentTree(call);
    const int count = call.data["fertilizingNumber"].toInt();
    // The limit is what remains of today's allowance, which AgeTrees renews.
    PayForCare(call, count, rules::FertilizingsPerDay - tree.fertilizedToday, rules::FertilizingPebran,
               rules::FertilizingVeko);
    // One call yields at most one gold fruit, which takes the place of a silver one. If 10
    // fertilizings are needed, 8 are counted, 3 are added and each gives 2 fruits, the call yields
    // 1 gold and 5 silver.
    const int gold = tree.fertilizingCount + count >= rules::FertilizingsPerGoldFruit ? 1 : 0;
    const int silver = count * rules::FruitsPerFertilizing - gold;
    tree.fertilizedToday += count;
    // The count starts again from 0 after a gold fruit, and any surplus is not carried over: 8 + 3
    // against 10 leaves 0, not 1.
    tree.fertilizingCount = gold > 0 ? 0 : tree.fertilizingCount + count;
    tree.silver += silver;
    tree.gold += gold;
    return QJsonObject{{"SILVER", silver}, {"GOLD", gold}};
}

QJsonValue RestoreTree(const Call& call) {
    Tree& tree = SentTree(call);
    Require(tree.health == 0, "This tree is alive");
    call.Player().SpendPebran(rules::TreeRestorePebran);
    // One point is enough for PayForCare to accept the tree again; the rest must come from
    // watering.
    tree.health = 1;
    return "Tree restored";
}

QJsonValue Harvest(const Call& call) {
    Tree& tree = SentTree(call);
    // Reads and empties each count in one step, so a second harvest yields zeros.
    return QJsonObject{{"C", std::exchange(tree.silver, 0)}, {"D", std::exchange(tree.gold, 0)}};
}

void AgeTrees(World& world, const Elapsed& elapsed) {
    // More than one day can pass in a single step, so this is a number of days and not just a sign
    // that one is over.
    const auto days = static_cast<int>(elapsed.Boundaries(SecondsPerDay));
    if (days <= 0) {
        return;
    }
    for (auto& [address, account] : world.accounts) {
        int changed = 0;
        for (Tree& tree : account.trees) {
            // Renewed for every tree, including those without a hero, which do not age.
            tree.fertilizedToday = 0;
            if (!tree.heroIds.isEmpty() && tree.health > 0) {
                // Stops at 0, which RestoreTree tests for: 3 health after 5 days is 0, not -2.
                tree.health = std::max(0, tree.health - days);
                // Keeps only the last tree that aged, so a player gets one message however many
                // trees have changed; 0 means none.
                changed = tree.id;
            }
        }
        if (changed != 0) {
            world.Push(address, "TREE_HAS_CHANGED", QJsonObject{{"treeId", changed}, {"event", "UPDATE_HEALTH_POINT"}});
        }
    }
}

QJsonObject DescribeSale(World& world, const QUrlQuery& query) {
    const TreeSale& sale = world.sale;
    const Account* account = world.FindPlayer(query.queryItemValue("address", QUrl::FullyDecoded));
    const auto iso = [](const QDateTime& time) { return time.toString(Qt::ISODateWithMs); };
    // An address without an account is answered with false, not with an error.
    return {{"can_open", account && account->isWhitelisted},
            {"info", world.Now() < sale.end ? iso(sale.start) : "Closed"},
            {"time",
             QJsonObject{{"start", iso(sale.start)}, {"whitelist", iso(sale.whitelistEnd)}, {"end", iso(sale.end)}}}};
}

QJsonObject CountTreesLeft(World& world, const QUrlQuery&) {
    return {{"remainingTree", world.sale.remaining}};
}

void BuyTrees(const Order& order) {
    World& world = order.world;
    Account& account = order.Player();
    // Plays out a failed purchase: the player is told of it, and neither the wallet nor the sale
    // changes.
    if (order.words.contains("cancel")) {
        world.PushText(account.address, Compact({{"id", "BUY_TREE_CANCEL"}, {"error", "The purchase was cancelled"}}));
        return;
    }
    const int count = order.Amount(0, 1);
    Require(count > 0 && count <= world.sale.remaining, "not that many trees are left");
    const qint64 solix = qint64{count} * rules::TreeSolix;
    const qint64 busd = qint64{count} * rules::TreeBusd;
    // Both balances are checked before either is reduced, so a purchase is never half paid.
    Require(solix <= account.wallet.solix && busd <= account.wallet.busd, "not enough Solix or BUSD");
    account.wallet.solix -= solix;
    account.wallet.busd -= busd;
    world.sale.remaining -= count;
    // Ids go on from the last tree of the account, and the first tree ever gets 101.
    int id = account.trees.isEmpty() ? 100 : account.trees.last().id;
    for (int i = 0; i < count; ++i) {
        account.trees.append({.id = ++id, .element = world.dice.Between(1, rules::Elements)});
    }
    // After the loop id is that of the last tree bought, the only one which the message names.
    world.Push(account.address, "TREE_HAS_CHANGED", QJsonObject{{"treeId", id}, {"event", "OPEN_TREE_SUCCESS"}});
}

void StageSale(const Order& order) {
    // The position in this list is the number of days by which the start is moved back. A missing
    // word is not found and is refused.
    const qsizetype stage = QStringList{"soon", "whitelist", "public", "over"}.indexOf(order.words.value(0));
    Require(stage >= 0, "unknown stage");
    TreeSale& sale = order.world.sale;
    // Without a second word, the number of trees left stays as it was.
    sale.remaining = order.Amount(1, sale.remaining);
    // Each stage lasts a day, and the one asked for has an hour to go.
    sale.start = order.world.Now().addSecs(3600).addDays(-stage);
    // Both follow from the start. For "whitelist" it lies 23 hours back, so the whitelist ends in
    // 1 hour and the sale in 25; for "over" the sale ended 23 hours ago.
    sale.whitelistEnd = sale.start.addDays(1);
    sale.end = sale.start.addDays(2);
}

} // namespace

void AddTrees(Routes& routes) {
    routes.commands.insert({{"GET_LIST_TREE", ListTrees},
                            {"ACTIVE_TREE", Plant},
                            {"INACTIVE_TREE", Unplant},
                            {"WATERING_TREE", WaterTree},
                            {"FERTILIZING_TREE", FertilizeTree},
                            {"RESTORE_DYING_TREE", RestoreTree},
                            {"HARVEST_TREE_FRUIT", Harvest}});
    routes.paths.insert({{"/data/open-tree-info", DescribeSale}, {"/tree/get-remaining-tree", CountTreesLeft}});
    routes.ticks.append(AgeTrees);
    routes.console.append({{"trees [COUNT|cancel]", "buy trees, or fail to", BuyTrees},
                           {"sale soon|whitelist|public|over [LEFT]", "stage the tree sale", StageSale}});
}

} // namespace kavo::sandbox
