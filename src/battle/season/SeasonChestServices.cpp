#include "battle/season/SeasonChestServices.h"

#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

void OpenPvpBoxRewardLeaderboardServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        GetRewardHistoryAllServerService::SendRequest();
    }
}

} // namespace kavo
