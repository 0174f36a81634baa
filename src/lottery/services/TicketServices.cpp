#include "lottery/services/TicketServices.h"

#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void BuyLotteryTicketServerService::SendRequest(const BuyLotteryTicketRequest& request) {
    if (SendAndWait(request)) {
        Instance()._ticketCounts.Add(request.heroIds.size());
    }
}

void BuyLotteryTicketServerService::OnReply(Reply& reply) {
    const qsizetype sent = _ticketCounts.Take().value_or(0);
    _lastBoughtTicketCount = reply.IsError() ? 0 : sent;
}

int BuyLotteryTicketServerService::GetNewPebran() const {
    return PebranAfterPaying(GameConfig().lottery.GetTotalPriceTickets(_lastBoughtTicketCount));
}

QList<qint64> GetMyLotteryTicketTodayServerService::GetLuckyNumbers() {
    QList<qint64> numbers;
    if (!Response().IsError()) {
        for (const GetMyLotteryTicketTodayResponse& ticket : std::as_const(Response().data)) {
            numbers.append(ticket.luckyNumber);
        }
    }
    return numbers;
}

} // namespace kavo
