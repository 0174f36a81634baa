#pragma once

#include "battle/season/PvpContestDetailResponse.h"
#include "net/services/ServerService.h"

namespace kavo {

struct RewardId {
    QString rewardId;
    KAVO_JSON(rewardId)
};

/// Claims the player's prize of the last season. The server pays it into the reward history.
class OpenPvpBoxRewardLeaderboardServerService
    : public ServerService<OpenPvpBoxRewardLeaderboardServerService, PvpPlayerInfo> {
public:
    OpenPvpBoxRewardLeaderboardServerService() : ServerService(EventName::Server::OpenPvpBoxRewardLeaderboard) {}

    static void SendRequest(const QString& rewardId) { SendAndWait(RewardId{rewardId}); }

private:
    /// Asks for the reward history at once, whichever screen shows the prize, so the piggy bank lists it.
    void OnReply(Reply& reply) override;
};

} // namespace kavo
