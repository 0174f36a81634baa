#include "lottery/services/GetLogLotteryServerService.h"

#include "net/services/NewestFirst.h"

namespace kavo {

Task<GetLogLotteryServerService::Reply> GetLogLotteryServerService::SendRequest(LotteryType type, bool isOwner) {
    const LogLotteryRequest request{type, isOwner};
    return Instance().awaited.Await(request, Send(request));
}

void GetLogLotteryServerService::OnReply(Reply& reply) {
    // A win of a draw that this client cannot name is left out, and the rest of the log stands.
    reply.data.removeIf([](const LogLotteryResponse& win) { return win.lotteryType == LotteryType::Unknown; });
    if (const LogLotteryRequest* request = awaited.Oldest(); request && !reply.IsError()) {
        ThisPlayer().logs[*request] = reply;
    }
    awaited.Answer(reply);
}

QList<LogLotteryResponse> GetLogLotteryServerService::SortAllJackpot() {
    return NewestFirst(AllJackpotResponse().data);
}

QList<LogLotteryResponse> GetLogLotteryServerService::SoftFullLogOwner() {
    return NewestFirst(OwnerDailyResponse().data + OwnerJackpotResponse().data);
}

} // namespace kavo
