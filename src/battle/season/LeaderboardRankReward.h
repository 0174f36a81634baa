#pragma once

#include "engine/json/Record.h"

namespace kavo {

namespace Config {
struct Pvp;
} // namespace Config

/// One prize row of the current season: what each rank from `topMin` to `topMax` wins.
struct Reward {
    int topMin = 0;
    int topMax = 0;
    int pebran = 0;
    float rateReward = 0;

    bool Holds(int rank) const { return topMin <= rank && rank <= topMax; }
};

namespace KAVOSystem::UI::Screens::Popups::PvpInfo {
/// The current season's prizes, priced from its pool; rebuilt after each season reply.
class LeaderboardRankReward {
public:
    LeaderboardRankReward() = default;
    explicit LeaderboardRankReward(const Config::Pvp& pvp);

    const QList<Reward>& GetRanks() const { return _leaderboardRewards; }
    /// The rate of the first row that holds the rank; 0 when none does.
    float RateOf(int rank) const;
    /// What the player's prize of the last season is worth.
    int GetMyPebranRewardLastSeason() const;

private:
    QList<Reward> _leaderboardRewards;
};

/// Whether PvP fights are open now.
struct EnablePvpFight {
    bool enable = false;
};
} // namespace KAVOSystem::UI::Screens::Popups::PvpInfo
using KAVOSystem::UI::Screens::Popups::PvpInfo::EnablePvpFight;
using KAVOSystem::UI::Screens::Popups::PvpInfo::LeaderboardRankReward;

} // namespace kavo
