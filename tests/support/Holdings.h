#pragma once

#include "sandbox/model/Account.h"

#include <QMap>

#include <ostream>

namespace kavo {

/// What the server holds for a player that a step can spend, win or change. A tour compares the whole of it before
/// and after a step, so that a step that changes one thing is seen to change nothing else.
struct Holdings {
    qint64 pebran = 0;
    qint64 veko = 0;
    int tickets = 0;
    int keys = 0;
    int energy = 0;
    int energyLevel = 0;
    int luckyPoints = 0;
    /// The Pebran locked in the piggy bank and not yet claimed.
    qint64 locked = 0;
    qsizetype heroes = 0;
    qsizetype trees = 0;
    QMap<int, int> fragments;
    QMap<int, int> materials;

    static Holdings Of(const sandbox::Account& account);

    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out);

} // namespace kavo
