/*
 * Handles the answer to a prize claim: marks the stored prize as claimed, then asks for the reward
 * history.
 */
#include "battle/season/SeasonChestServices.h"

#include "battle/season/GetPvpContestDetailServerService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

void OpenPvpBoxRewardLeaderboardServerService::SendRequest(const QString& rewardId) {
    if (SendAndWait(RewardId{rewardId})) {
        Instance().ThisPlayer().sent.Add(rewardId);
    }
}

void OpenPvpBoxRewardLeaderboardServerService::OnReply(Reply& reply) {
    // Taken before the error check, so that a failed claim does not leave its id behind for a
    // later reply.
    const std::optional<QString> claimed = ThisPlayer().sent.Take();
    if (reply.IsError()) {
        return;
    }
    std::optional<PvpPlayerInfo>& prize = GetPvpContestDetailServerService::Response().data.myReward;
    // The stored season reply may hold another prize by now; only the one claimed is marked.
    if (claimed && prize && prize->id == *claimed) {
        prize->isClaimed = true;
    }
    GetRewardHistoryAllServerService::SendRequest();
}

} // namespace kavo
