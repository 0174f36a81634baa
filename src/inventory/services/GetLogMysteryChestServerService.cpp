/*
 * Flattens the openings of the reply into single rows, each carrying the time of its opening.
 */
#include "inventory/services/GetLogMysteryChestServerService.h"

#include "net/services/NewestFirst.h"

namespace kavo {

QList<LogMysteryResponse> GetLogMysteryChestServerService::Sort() {
    QList<LogMysteryResponse> rows;
    for (const HistoryMysteryResponse& opening : std::as_const(Response().data)) {
        for (const FragmentMystery& reward : opening.rewards) {
            rows.append({opening.time, reward});
        }
        // With 10 chests and 7 reward rows this adds one miss row of 3; with no fewer rewards than
        // chests it adds none.
        if (const qsizetype misses = opening.numberChest - opening.rewards.size(); misses > 0) {
            rows.append({opening.time, {RewardMysteryType::MISS, static_cast<int>(misses)}});
        }
    }
    return NewestFirst(std::move(rows));
}

} // namespace kavo
