#pragma once

#include "lottery/services/AwaitedReplies.h"
#include "lottery/services/LotteryType.h"
#include "net/services/ServerService.h"

namespace kavo {

struct GetLotteryResultByDateRequest {
    /// Any instant of the cycle, "dd-MM-yyyy HH:mm:ss".
    QString time;
    QString type = "DAILY";
    KAVO_JSON(time, type)

    /// Asks for one draw of the cycle that has just ended.
    static GetLotteryResultByDateRequest OfPreviousCycle(LotteryType draw);
};

struct WinTicketResponse {
    QString owner;
    qint64 luckyNumber = 0;
    /// The rank in its draw, from 1.
    int winOrder = 0;
    bool isJackpot = false;
    KAVO_JSON(owner, luckyNumber, winOrder, isJackpot)
};

namespace Network::Service::Implement {
struct GetLotteryResultByDateResponse {
    QString time;
    /// How many tickets the cycle sold.
    int numberTicket = 0;
    QList<WinTicketResponse> winTickets;
    KAVO_JSON(time, numberTicket, winTickets)

    QDateTime GetDate() const;
};
} // namespace Network::Service::Implement
using Network::Service::Implement::GetLotteryResultByDateResponse;

/// Loads the winners of one draw, best first. Both draws share the kept reply, so a caller awaits its own.
class GetLotteryResultByDateServerService
    : public ServerService<GetLotteryResultByDateServerService, GetLotteryResultByDateResponse, NoPlayerState,
                           AwaitsReplies<GetLotteryResultByDateRequest, GetLotteryResultByDateResponse>> {
public:
    GetLotteryResultByDateServerService() : ServerService(EventName::Server::GetLotteryResult) {}

    static Task<Reply> SendRequest(const GetLotteryResultByDateRequest& request) {
        return Instance().awaited.Await(request, Send(request));
    }

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
