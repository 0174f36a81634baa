#pragma once

#include "sandbox/battle/Battle.h"

namespace kavo::sandbox {

/// What one fighter takes from a battle.
struct Spoils {
    int exp = 0;
    int pebran = 0;
    int lockedForDamage = 0;
    int lockedForLastHit = 0;
    int tickets = 0;
    /// A fragment kind in PvE, a material kind in PvP, 0 for none.
    int item = 0;
};

/// These work out a fighter's spoils and book them to the account, if there is one.
Spoils AwardPve(World& world, const Fighter& fighter, bool isWinner);
Spoils AwardPvp(World& world, const Fighter& fighter, int stake, bool isWinner, bool hasLeft);

} // namespace kavo::sandbox
