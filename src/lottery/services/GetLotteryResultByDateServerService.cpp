/*
 * Builds the request for a draw of the previous cycle, and puts the winners of each good reply in
 * rank order before passing it to the oldest waiting request.
 */
#include "lottery/services/GetLotteryResultByDateServerService.h"

#include "core/utils/DateTimeUtils.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

GetLotteryResultByDateRequest GetLotteryResultByDateRequest::OfPreviousCycle(LotteryType draw) {
    const QDateTime instant = GameConfig().lottery.GetPreviousLotterySessionDate();
    return {FormatDate(instant, Utils::DateTimeUtils::FullFranceFormatDate), EnumName(draw)};
}

QDateTime GetLotteryResultByDateResponse::GetDate() const {
    return Utils::DateTimeUtils::ToDateTime(time, Utils::DateTimeUtils::OridaneFullDateFormat);
}

void GetLotteryResultByDateServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        QList<WinTicketResponse>& tickets = reply.data.winTickets;
        // This must precede `Answer`: the lottery's handler takes the first ticket as the
        // jackpot's. Equal ranks keep the server's order.
        std::stable_sort(tickets.begin(), tickets.end(),
                         [](const auto& left, const auto& right) { return left.winOrder < right.winOrder; });
    }
    // Errors are passed on too, or later replies would go to the wrong requests.
    awaited.Answer(reply);
}

} // namespace kavo
