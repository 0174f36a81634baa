#pragma once

#include "lottery/services/AwaitedReplies.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The pools as they stand.
struct LotteryDetailResponse {
    qint64 totalSoldTicketOfDay = 0;
    qint64 poolRewardPbrLotteryOfDay = 0;
    qint64 totalSoldTicketOfWeek = 0;
    qint64 poolRewardPbrLotteryOfWeek = 0;
    qint64 poolRewardPbrJackpot = 0;
    KAVO_JSON(totalSoldTicketOfDay, Key("poolRewardPBRLotteryOfDay", poolRewardPbrLotteryOfDay), totalSoldTicketOfWeek,
              Key("poolRewardPBRLotteryOfWeek", poolRewardPbrLotteryOfWeek),
              Key("poolRewardPBRJackpot", poolRewardPbrJackpot))
};

/// Loads the pools of the present cycle.
class GetLotteryDetailServerService : public ServerService<GetLotteryDetailServerService, LotteryDetailResponse,
                                                           NoPlayerState, AwaitsReplies<int, LotteryDetailResponse>> {
public:
    GetLotteryDetailServerService() : ServerService(EventName::Server::GetLotteryDetail) {
        awaited.GiveUpLateAnswersOf(APIName());
    }

    /// For the lottery's page, which shows the pools and so waits for them.
    static void SendRequest() { Instance().awaited.Await(0, SendAndWait()); }
    /// The reply to this very request.
    static Task<Reply> Load() { return Instance().awaited.Await(0, Send()); }

private:
    void OnReply(Reply& reply) override { awaited.Answer(reply); }
};

} // namespace kavo
