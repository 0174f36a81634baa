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

    static void SendRequest(const QString& rewardId) { Send(RewardId{rewardId}); }
};

} // namespace kavo
