/*
 * Works out what a fighter takes from a finished battle and books it to the account in the same
 * pass. A side without an account still gets PvP spoils for the result message, but in PvE it gets
 * nothing.
 */
#include "sandbox/battle/Spoils.h"

#include "sandbox/model/LogRows.h"
#include "sandbox/model/World.h"

namespace kavo::sandbox {

Spoils AwardPve(World& world, const Fighter& fighter, bool isWinner) {
    if (!fighter.account) {
        return {};
    }
    Account& account = *fighter.account;
    const Hero& main = fighter.team.first();
    Spoils spoils{.exp = isWinner ? 40 : 15};
    // The team is a copy from the start of the battle, so the hero is looked up again by id and
    // may be gone by now.
    if (account.Owns(main.Id())) {
        account.HeroWithId(main.Id()).AddExp(spoils.exp);
    }
    if (!isWinner) {
        return spoils;
    }
    // A win brings one prize: a ticket in 15% of cases, a fragment in 20% of the other 85%, which
    // is 17%, and a locked reward in the remaining 68%.
    if (world.dice.Chance(0.15)) {
        spoils.tickets = 1;
        account.tickets += spoils.tickets;
    } else if (world.dice.Chance(0.2)) {
        spoils.item = world.dice.Pick(rules::FragmentKinds);
        ++account.inventory.fragments[spoils.item];
    } else {
        spoils.lockedForDamage = rules::PveReward(main.star);
        spoils.lockedForLastHit = fighter.hasLastHit ? spoils.lockedForDamage / 10 : 0;
        account.rewards.append({world.Now(), spoils.lockedForDamage + spoils.lockedForLastHit, "PVE"});
    }
    return spoils;
}

Spoils AwardPvp(World& world, const Fighter& fighter, int stake, bool isWinner, bool hasLeft) {
    const bool isFree = stake == 0;
    const bool hasFreeReward = !fighter.account || fighter.account->freeRewardsTaken < rules::FreeRoomRewards;
    Spoils spoils;
    if (!hasLeft && (!isFree || hasFreeReward)) {
        spoils.item = world.dice.Between(1, rules::MaterialKinds);
        // A free win pays the minimum of 100, as its stake is 0.
        spoils.pebran = isWinner ? std::max(100, stake * rules::TicketPrice * 3 / 2) : 0;
    }
    if (Account* account = fighter.account) {
        account->pebran += spoils.pebran;
        if (spoils.item != 0) {
            ++account->inventory.materials[spoils.item];
        }
        account->freeRewardsTaken += isFree && hasFreeReward ? 1 : 0;
        account->keys += isWinner && !isFree ? 1 : 0;
        account->standing.wins += isWinner ? 1 : 0;
        account->standing.goldChests += isWinner && !isFree ? 1 : 0;
        // A loser who stayed gets a silver chest, and so do both sides of a draw.
        account->standing.silverChests += isWinner || hasLeft ? 0 : 1;
        account->logs.battles.append(BattleRow(world.Now(), stake, isWinner, spoils.pebran, spoils.item));
    }
    return spoils;
}

} // namespace kavo::sandbox
