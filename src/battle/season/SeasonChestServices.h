#pragma once

#include "battle/season/PvpContestDetailResponse.h"
#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

struct RewardId {
    QString rewardId;
    KAVO_JSON(rewardId)
};

/// Claims the player's prize of the last season. The server pays it into the reward history.
class OpenPvpBoxRewardLeaderboardServerService
    : public ServerService<OpenPvpBoxRewardLeaderboardServerService, PvpPlayerInfo, Unanswered<QString>> {
public:
    OpenPvpBoxRewardLeaderboardServerService() : ServerService(EventName::Server::OpenPvpBoxRewardLeaderboard) {}

    static void SendRequest(const QString& rewardId);

private:
    /// Marks the kept prize claimed, so that nothing claims it again before the next contest detail tells the same,
    /// and asks for the reward history at once, whichever screen shows the prize, so the piggy bank lists it.
    void OnReply(Reply& reply) override;
};

} // namespace kavo
