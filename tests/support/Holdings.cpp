/*
 * Copies the comparable part of a sandbox account into a plain value and prints such values
 * readably when a comparison of them fails.
 */
#include "support/Holdings.h"

namespace kavo {

Holdings Holdings::Of(const sandbox::Account& account) {
    // The values are matched to the fields by position, so they must keep the order of the struct;
    // two swapped ints would still compile. The 0 is `locked`, which the loop below fills: an
    // unclaimed 5 and a claimed 7 give 5.
    Holdings held{account.pebran,
                  account.veko,
                  account.tickets,
                  account.keys,
                  account.energy,
                  account.energyLevel,
                  account.luckyPoints,
                  0,
                  account.heroes.size(),
                  account.trees.size(),
                  account.inventory.fragments,
                  account.inventory.materials};
    for (const sandbox::LockedReward& reward : account.rewards) {
        held.locked += reward.isClaimed ? 0 : reward.amount;
    }
    return held;
}

void PrintTo(const Holdings& held, std::ostream* out) {
    const auto counts = [](const QMap<int, int>& map) {
        QStringList pairs;
        // QMap iterates in key order, so equal maps print alike, for instance as "1:3 4:2".
        for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
            pairs.append(QString("%1:%2").arg(entry.key()).arg(entry.value()));
        }
        return pairs.join(' ').toStdString();
    };
    *out << "pebran " << held.pebran << ", veko " << held.veko << ", tickets " << held.tickets << ", keys " << held.keys
         << ", energy " << held.energy << " at level " << held.energyLevel << ", lucky points " << held.luckyPoints
         << ", locked " << held.locked << ", heroes " << held.heroes << ", trees " << held.trees << ", fragments {"
         << counts(held.fragments) << "}, materials {" << counts(held.materials) << "}";
}

} // namespace kavo
