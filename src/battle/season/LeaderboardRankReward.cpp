/*
 * Turns the configured prize rows into rank ranges, each with a Pebran amount priced from the
 * tickets spent this season. The constructor reads the season reply once, so an object keeps the
 * prices of that moment until it is replaced. The last season's prize is worked out at each call,
 * from that season's pool and the rates held here.
 */
#include "battle/season/LeaderboardRankReward.h"

#include "battle/season/GetPvpContestDetailServerService.h"
#include "engine/core/Saturate.h"
#include "net/config/BattleSections.h"

namespace kavo {

LeaderboardRankReward::LeaderboardRankReward(const Config::Pvp& pvp) {
    const auto& detail = GetPvpContestDetailServerService::Response();
    const int tickets = detail.IsError() ? 0 : detail.data.totalSpendPVPTicket;
    for (const Config::Pvp::LeaderboardReward& row : pvp.leaderboard_reward) {
        // "4-10" gives 4 and 10, and "1" gives 1 for both bounds. Text that is not a number gives
        // 0.
        const QStringList pieces = row.top.split('-');
        const int topMin = pieces.first().trimmed().toInt();
        const int topMax = pieces.size() > 1 ? pieces[1].trimmed().toInt() : topMin;
        // In single precision, left to right, as the server prices it.
        const float pebran = row.rate_pebran_reward_per_prize * static_cast<float>(tickets) *
                             static_cast<float>(pvp.ticket_price) * GetPvpContestDetailServerService::MoneyPoolPercent;
        _leaderboardRewards.append({topMin, topMax, Saturate<int>(pebran), row.rate_pebran_reward_per_prize});
    }
}

float LeaderboardRankReward::RateOf(int rank) const {
    const auto row =
        std::ranges::find_if(_leaderboardRewards, [rank](const Reward& reward) { return reward.Holds(rank); });
    return row == _leaderboardRewards.end() ? 0 : row->rateReward;
}

int LeaderboardRankReward::GetMyPebranRewardLastSeason() const {
    const auto& detail = GetPvpContestDetailServerService::Response();
    if (detail.IsError() || !detail.data.myReward) {
        return 0;
    }
    // A rank that no row holds has rate 0, so the prize comes to 0.
    const float rate = RateOf(detail.data.myReward->rank);
    return Saturate<int>(GetPvpContestDetailServerService::GetTotalSeasonPvpMoneyReward(PvpSeasonType::Last) * rate);
}

} // namespace kavo
