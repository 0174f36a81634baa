/*
 * Acts out fusions and breedings from the console, sending the client the same kind of start,
 * cancel and success notices in turn. Both orders pick a pair with FindPair, pay through Transact
 * and then change the heroes, so a cancelled order leaves the heroes as they were. FindPair hands
 * out references to heroes in the account, so adding or removing a hero must come last.
 */
#include "sandbox/features/Features.h"

namespace kavo::sandbox {
namespace {

bool CanFuse(const Hero& main, const Hero& support) {
    return main.IsFitForFusion() && support.IsFitForFusion() && main.star == support.star &&
           main.Element() == support.Element();
}

bool CanBreed(const Hero& first, const Hero& second) {
    // The lower of the two values decides, so both parents need a breeding left and the required
    // level.
    return std::min(first.breedingsLeft, second.breedingsLeft) > 0 &&
           std::min(first.level, second.level) >= rules::BreedingLevel;
}

/// The two heroes that the order names, or else the first two that fit.
std::pair<Hero&, Hero&> FindPair(const Order& order, bool (*fit)(const Hero&, const Hero&)) {
    Account& account = order.Player();
    // A lone "cancel" is one word and falls through to the search, while "1 2 cancel" names a pair
    // and cancels.
    if (order.words.size() >= 2) {
        Hero& first = account.HeroWithId(order.Number(0));
        Hero& second = account.HeroWithId(order.Number(1));
        Require(&first != &second && fit(first, second), "those heroes do not fit");
        return {first, second};
    }
    for (Hero& first : account.heroes) {
        for (Hero& second : account.heroes) {
            if (&first != &second && fit(first, second)) {
                return {first, second};
            }
        }
    }
    throw Refusal{"no two heroes fit"};
}

/// Takes the cost and sends `started`; an order to cancel then gives it back, sends `cancelled` and is false.
bool Transact(const Order& order, rules::Cost cost, const QString& started, const QString& cancelled,
              QJsonObject notice) {
    Account& account = order.Player();
    // Kavo is checked before pebran is spent, so a refusal here costs nothing. It is charged only
    // at the end, once the order is known not to be cancelled.
    Require(account.wallet.kavo >= cost.kavo, "not enough Kavo");
    account.SpendPebran(cost.pebran);
    notice["pbrToken"] = account.pebran;
    order.world.Push(account.address, started, notice);
    if (order.words.contains("cancel")) {
        account.pebran += cost.pebran;
        notice["pbrToken"] = account.pebran;
        order.world.Push(account.address, cancelled, notice);
        return false;
    }
    account.wallet.kavo -= cost.kavo;
    return true;
}

void Fuse(const Order& order) {
    Account& account = order.Player();
    // The const covers the pair of references, not the heroes, so main can still be changed below.
    const auto [main, support] = FindPair(order, CanFuse);
    // The id is copied while the support hero still exists, as it is needed up to its removal.
    const qint64 supportId = support.Id();
    // The cost goes by the star that the fusion leads to: a hero of star 2 pays FusionCost(3).
    if (!Transact(order, rules::FusionCost(main.star + 1), "FUSION_HERO", "FUSION_CANCEL",
                  {{"mainHeroId", main.Id()}, {"supportHeroId", supportId}})) {
        return;
    }
    ++main.star;
    main.AddExp(0);
    QList<int> raised{1, 2, 3, 4, 5, 6};
    order.world.dice.Shuffle(raised);
    // Shuffling and then cutting the list picks different parts at random. If the shuffle gives 4,
    // 1, 6 and so on and two parts rise, 4 and 1 remain, and parts[3] and parts[0] gain a level.
    // The count must not exceed 6, since resize would pad the list with zeros.
    raised.resize(rules::PartsRaisedByFusion(main.star));
    std::ranges::sort(raised);
    for (const int part : std::as_const(raised)) {
        ++main.parts[part - 1].level;
    }
    order.world.Push(account.address, "FUSION_SUCCESS",
                     QJsonObject{{"pbrToken", account.pebran},
                                 {"bodyPartLevelUp", ToArray(raised)},
                                 {"mainHero", main.ToJson(static_cast<int>(account.pveTeam.indexOf(main.Id())) + 1)},
                                 {"supportHeroId", supportId}});
    // Removal may move the other heroes in the list, so it waits until main has been written into
    // the notice.
    account.RemoveHero(supportId);
}

void Breed(const Order& order) {
    Account& account = order.Player();
    Dice& dice = order.world.dice;
    const auto [first, second] = FindPair(order, CanBreed);
    // Turns breedings left into the number of this breeding. With a limit of 7, a hero with 7 left
    // pays for its 1st and one with 5 left for its 3rd. It must be read before the counts go down.
    const rules::Cost one = rules::BreedingCost(rules::BreedingLimit - first.breedingsLeft + 1);
    const rules::Cost other = rules::BreedingCost(rules::BreedingLimit - second.breedingsLeft + 1);
    if (!Transact(order, {one.pebran + other.pebran, one.kavo + other.kavo}, "BREEDING_HERO", "BREEDING_CANCEL", {})) {
        return;
    }
    --first.breedingsLeft;
    --second.breedingsLeft;
    Hero child;
    // Integer division rounds down: parents of rarity 3 and 4 give 3.
    child.rarity = (first.rarity + second.rarity) / 2;
    child.generation = std::max(first.generation, second.generation) + 1;
    for (size_t i = 0; i < child.parts.size(); ++i) {
        // Each part comes whole from one parent or the other on an even chance; only its level
        // starts afresh.
        child.parts[i] = (dice.Chance(0.5) ? first : second).parts[i];
        child.parts[i].level = 1;
    }
    order.world.Push(account.address, "BREEDING_SUCCESS",
                     QJsonObject{{"hero", account.AddHero(child, dice).ToJson(0)}});
}

} // namespace

void AddHeroMaking(Routes& routes) {
    routes.console.append({{"fuse [MAIN SUPPORT] [cancel]", "fuse two heroes, or fail to", Fuse},
                           {"breed [HERO HERO] [cancel]", "breed two heroes, or fail to", Breed}});
}

} // namespace kavo::sandbox
