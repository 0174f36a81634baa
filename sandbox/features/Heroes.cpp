/*
 * Lists heroes, saves teams, rates a team's power and restores lost levels for the client, and
 * lets the console take heroes away or hand them out. PvE and PvP teams are separate lists of hero
 * ids, chosen by the call's game mode, and a team's order gives each hero its slot. The console
 * orders send HERO_HAS_CHANGED once their changes are done.
 */
#include "sandbox/features/Features.h"

namespace kavo::sandbox {
namespace {

Mode ModeOf(const Call& call) {
    const QString mode = call.data["gameMode"].toString();
    Require(mode == "PVE" || mode == "PVP", "Unknown game mode");
    return mode == "PVP" ? Mode::Pvp : Mode::Pve;
}

QJsonValue ListHeroes(const Call& call) {
    Account& account = call.Player();
    const QList<qint64> team = account.TeamIds(ModeOf(call));
    Require(!account.heroes.isEmpty(), "Your heroes are empty");
    return ToArray(account.heroes,
                   [&](const Hero& hero) { return hero.ToJson(static_cast<int>(team.indexOf(hero.Id())) + 1); });
}

/// The ids that were sent, without the empty slots.
QList<qint64> SentTeam(const Call& call) {
    QList<qint64> ids = ToIds(call.data["heroIds"]);
    // Dropping the zeros closes the gaps, so 5, 0, 7 becomes 5, 7 and the second hero moves up to
    // slot 2.
    ids.removeAll(0);
    Require(ids.size() <= rules::TeamSize, "Too many heroes");
    for (const qint64 id : std::as_const(ids)) {
        // The count refuses a hero that is sent twice.
        Require(call.Player().Owns(id) && ids.count(id) == 1, "Hero not found");
    }
    return ids;
}

QJsonValue SelectTeam(const Call& call) {
    // SentTeam refuses by throwing, so a bad list leaves the saved team as it was. An empty list
    // clears the team.
    call.Player().TeamIds(ModeOf(call)) = SentTeam(call);
    return "Team saved";
}

QJsonValue CalculatePower(const Call& call) {
    return TeamPower(call.Player().Team(SentTeam(call), ModeOf(call)));
}

/// The price that the client shows: each tier's levels, and the target level once more.
int RestorePrice(int level, int target) {
    int price = 0;
    for (int star = 1; star <= rules::TopStar; ++star) {
        const int cap = rules::LevelCap(star);
        if (level < cap && level < target) {
            // Going one past the cap moves the level into the next tier. If the caps were 10 and
            // 20, going from 5 to 15 would charge 6 levels at star 1 (up to 11), then 4 at star 2
            // and, below, one more at star 2 for the target.
            const int reached = std::min(target, cap + 1);
            price += rules::RestorePricePerLevel(star) * (reached - level);
            level = reached;
        }
        if (rules::LevelCap(star - 1) < target && target <= cap) {
            price += rules::RestorePricePerLevel(star);
        }
    }
    return price;
}

QJsonValue RestoreLevel(const Call& call) {
    Account& account = call.Player();
    Hero& hero = account.HeroWithId(call.data["heroId"].toInteger());
    const int target = call.data["restoredLevel"].toInt();
    // The target must lie above the present level, so the price is never worked out for a step
    // down, and a missing field, read as 0, restores nothing.
    Require(hero.level < target && target <= hero.maxLevel, "That level cannot be restored");
    account.SpendPebran(RestorePrice(hero.level, target));
    hero.level = target;
    return "Level restored";
}

void SellHero(const Order& order) {
    Account& account = order.Player();
    // Without an id the order takes the first hero of the PvP team, or id 0 if that team is empty.
    const Hero& hero = account.HeroWithId(order.Number(0, account.pvpTeam.value(0)));
    Require(hero.state != Hero::ActiveTree, "that hero is planted on a tree");
    account.RemoveHero(hero.Id());
    order.world.Push(account.address, "HERO_HAS_CHANGED", "");
}

/// Many heroes at once, for trying long lists.
void GiveHeroes(const Order& order) {
    Account& account = order.Player();
    Dice& dice = order.world.dice;
    const int count = order.Amount(0);
    Require(count > 0, "give at least one hero");
    for (int made = 0; made < count; ++made) {
        const int star = dice.Between(1, rules::TopStar);
        // The level is drawn from the star's own tier, the same bounds that RestoreRow reports, so
        // star and level fit together.
        account.AddHero(Hero::Random(dice, dice.Between(1, rules::Elements), star, dice.Between(1, 6),
                                     dice.Between(rules::LevelCap(star - 1) + 1, rules::LevelCap(star))),
                        dice);
    }
    order.world.Push(account.address, "HERO_HAS_CHANGED", "");
}

} // namespace

void AddHeroes(Routes& routes) {
    routes.commands.insert({{"GET_LIST_HERO", ListHeroes},
                            {"SELECT_TEAM_HERO", SelectTeam},
                            {"CALCULATE_HERO_TEAM_POWER", CalculatePower},
                            {"RESTORE_HERO_LEVEL", RestoreLevel}});
    routes.console.append({"sell [HERO]", "take a hero away; by default the main hero of PvP", SellHero});
    routes.console.append({"heroes COUNT", "give the player that many more heroes, for a long list", GiveHeroes});
}

} // namespace kavo::sandbox
