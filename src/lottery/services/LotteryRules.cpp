/*
 * Works out prizes from the configuration and the kept pools, and tells whether a ticket is the
 * player's.
 */
#include "lottery/services/LotteryRules.h"

#include "engine/core/Saturate.h"
#include "lottery/services/GetLotteryDetailServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo::LotteryRules {
namespace {

float Takings(qint64 tickets) {
    return static_cast<float>(GameConfig().lottery.GetTotalPriceTickets(tickets));
}

} // namespace

// With a pool of 1000 and takings of 500 today, this gives 1000 - 0.2 * 500 = 900.
float ShownJackpot() {
    const LotteryDetailResponse& pools = GetLotteryDetailServerService::Response().data;
    return static_cast<float>(pools.poolRewardPbrJackpot) - RateJackReward * Takings(pools.totalSoldTicketOfDay);
}

// Takings of 1000 make a pool of 500, which the configuration then divides by rank.
qint64 DailyPrize(int numberTicket, int rank) {
    return GameConfig().lottery.GetPebranReward(Saturate<qint64>(Takings(numberTicket) * RateReward), rank);
}

qint64 CurrentDailyPrizeOfRow(int row) {
    const Config::Lottery& lottery = GameConfig().lottery;
    const qint64 pool = GetLotteryDetailServerService::Response().data.poolRewardPbrLotteryOfDay;
    // A row that covers several ranks is priced by its first.
    return lottery.GetPebranReward(pool, lottery.GetFirstTop(row));
}

bool BelongsToPlayer(const QString& owner) {
    const QString& address = NetworkService::PlayerInfo().address;
    // Every string contains the empty one, hence the first test.
    return !address.isEmpty() && owner.contains(address);
}

} // namespace kavo::LotteryRules
