#pragma once

#include "battle/BattleMode.h"
#include "battle/records/RoundRecords.h"

#include <QString>

namespace kavo {

/// Who has lost the last rounds in a row, and how many. The bus data of "LoseTurnBattle".
struct PlayerLoseStreakInfo {
    int LoseStreak = 0;
    QString Address;

    /// After each round that was not refused.
    void Follow(const AttackBossResponse& round);
    void Reset() { *this = {}; }
};

/// The damage that each player's team has dealt in the battle, in the order the players first hit.
class AttackBossStatistical {
public:
    /// Nothing for an empty address.
    void Add(const QString& address, int damage);
    void Reset() { _totals.clear(); }
    int GetDamage(Owner owner) const;
    int GetDamage(const QString& address) const;

private:
    QList<std::pair<QString, int>> _totals;
};

} // namespace kavo
