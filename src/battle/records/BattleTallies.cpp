/*
 * Keeps running tallies for one battle, keyed by player id: the current losing streak and the
 * damage dealt. Both take one round's outcome at a time, so rounds must be fed in order and the
 * tallies reset between battles.
 */
#include "battle/records/BattleTallies.h"

#include "engine/core/Saturate.h"
#include "net/services/NetworkService.h"

namespace kavo {

void PlayerLoseStreakInfo::Follow(const AttackBossResponse& round) {
    const QString& attacker = round.playerAttackBoss;
    if (attacker.isEmpty()) {
        Reset();
        return;
    }
    // The streak moves to the other player when its holder lands a hit. If A hits twice and then B
    // hits, it reads B 1, B 2, A 1.
    if (Address.isEmpty() || Address == attacker) {
        LoseStreak = 0;
        const auto loser = std::ranges::find_if(
            round.players, [&](const AttackBossResponse::PlayerInfo& row) { return row.playerId != attacker; });
        Address = loser == round.players.end() ? QString() : loser->playerId;
    }
    ++LoseStreak;
}

void AttackBossStatistical::Add(const QString& address, int damage) {
    if (address.isEmpty()) {
        return;
    }
    const auto found = std::ranges::find(_totals, address, &std::pair<QString, int>::first);
    if (found == _totals.end()) {
        _totals.append({address, damage});
    } else {
        // Added in 64 bits, so the sum cannot overflow before it is narrowed.
        found->second = Saturate<int>(qint64(found->second) + damage);
    }
}

int AttackBossStatistical::GetDamage(Owner owner) const {
    const auto found = std::ranges::find_if(_totals, [&](const std::pair<QString, int>& total) {
        // For the opponent this takes the first total that is not the player's own.
        return NetworkService::IsSelf(total.first) == (owner == Owner::Self);
    });
    return found == _totals.end() ? 0 : found->second;
}

int AttackBossStatistical::GetDamage(const QString& address) const {
    const auto found = std::ranges::find(_totals, address, &std::pair<QString, int>::first);
    return found == _totals.end() ? 0 : found->second;
}

} // namespace kavo
