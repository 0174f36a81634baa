#pragma once

#include "engine/json/Record.h"

#include <optional>

namespace kavo {

/// A player's standing in a PvP season, or their prize of one.
struct PvpPlayerInfo {
    bool isClaimed = false;
    /// Names the prize when it is claimed.
    QString id;
    QString owner;
    QString nation;
    int rank = 0;
    int seasonIndex = 0;
    int numberPVPWinGame = 0;
    int numberPVPGame = 0;
    int numberPVPSpendTicket = 0;
    int totalPVPContestTicket = 0;
    int numberPVPGoldChest = 0;
    int numberPVPSilverChest = 0;
    int numberReceivedFreeMaterial = 0;
    KAVO_JSON(isClaimed, id, owner, nation, rank, seasonIndex, numberPVPWinGame, numberPVPGame, numberPVPSpendTicket,
              totalPVPContestTicket, numberPVPGoldChest, numberPVPSilverChest, numberReceivedFreeMaterial)

    float WinRate() const { return numberPVPGame == 0 ? 0 : static_cast<float>(numberPVPWinGame) / numberPVPGame; }
};

/// The current PvP season: when it ends, the tickets spent in it and in the last, and its leaderboard.
struct PvpContestDetailResponse {
    /// Unix milliseconds.
    qint64 startedTime = 0;
    qint64 finishedTime = 0;
    int seasonIndex = 0;
    int totalSpendPVPTicket = 0;
    int totalLastSpendPVPTicket = 0;
    /// The player's prize of the last season.
    std::optional<PvpPlayerInfo> myReward;
    QList<PvpPlayerInfo> lastRewards;
    /// Best first; absent is not the same as empty.
    std::optional<QList<PvpPlayerInfo>> topAccounts;
    KAVO_JSON(startedTime, finishedTime, seasonIndex, totalSpendPVPTicket, totalLastSpendPVPTicket, myReward,
              lastRewards, topAccounts)

    PvpPlayerInfo MyReward() const { return myReward.value_or(PvpPlayerInfo()); }
    /// The player's row of this season, or one made of the login record's counters.
    PvpPlayerInfo MyRewardCurrentSeason() const;
    std::optional<PvpPlayerInfo> GetPvpPlayerInfoByTopThisSeason(const QString& address) const;
    /// From 1; -1 when the address is not on the leaderboard.
    int GetCurrentRank(const QString& address) const;
};

} // namespace kavo
