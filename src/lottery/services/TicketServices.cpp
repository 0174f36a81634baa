/*
 * Buys tickets, remembering the size of each purchase until its reply, and lists the player's
 * lucky numbers.
 */
#include "lottery/services/TicketServices.h"

#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void BuyLotteryTicketServerService::SendRequest(const BuyLotteryTicketRequest& request) {
    // Only a request that was sent is counted, as only that one will have a reply to take the
    // count.
    if (SendAndWait(request)) {
        Instance().ThisPlayer().ticketCounts.Add(request.heroIds.size());
    }
}

void BuyLotteryTicketServerService::OnReply(Reply& reply) {
    // The count is taken even on an error, so that it cannot be matched with a later reply. A
    // refused purchase then counts as 0 tickets in `GetNewPebran`.
    const qsizetype sent = ThisPlayer().ticketCounts.Take().value_or(0);
    ThisPlayer().lastBoughtTicketCount = reply.IsError() ? 0 : sent;
}

int BuyLotteryTicketServerService::GetNewPebran() const {
    return PebranAfterPaying(GameConfig().lottery.GetTotalPriceTickets(ThisPlayer().lastBoughtTicketCount));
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
