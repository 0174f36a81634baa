/*
 * Lists winning tickets for two panels that share one cell type and `ShowWinners`.
 * `LatestWinnersPanel` takes the combined result from the bus, and on a refusal offers a retry
 * that emits `AskAgain`. `LotteryDailyResultPanel` sends its own request at each enabling and
 * awaits the reply, so its retry simply asks again.
 */
#include "lottery/results/WinnerLists.h"

#include "engine/text/Format.h"
#include "lottery/services/LotteryRules.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void ShowWinners(RecyclingList& list, QQmlComponent* cell, const GetLotteryResultByDateResponse& result) {
    list.Show<LatestWinnerCellView>(
        cell, result.winTickets,
        [sold = result.numberTicket](LatestWinnerCellView& view, const WinTicketResponse& ticket) {
            view.UpdateView(ticket, sold);
        });
}

void LatestWinnerCellView::UpdateView(const WinTicketResponse& ticket, int ticketsSold) {
    // All three marks are hidden first, so a cell that is filled again does not keep the mark of
    // its former ticket. Exactly one is then shown.
    SetActive(rank, false);
    SetActive(rankText, false);
    SetActive(jackpotText, false);
    if (ticket.isJackpot) {
        // The jackpot is tested before the rank, since its ticket also has a `winOrder` that could
        // earn a medal.
        SetActive(jackpotText, true);
    } else if (ticket.winOrder > rankArtSet->GetMaxCount()) {
        SetActive(rankText, true);
        rankText->SetText(QString::number(ticket.winOrder));
    } else {
        SetActive(rank, true);
        rank->SetSprite(rankArtSet->GetRankIcon(ticket.winOrder));
    }
    addressText->ShowAsWritten(addressFormatConfig->FormattedAddress(ticket.owner));
    if (ownMark) {
        SetActive(ownMark, LotteryRules::BelongsToPlayer(ticket.owner));
    }
    // Mark and owner need no configuration, but the prize does, so the cell stops here without
    // one.
    if (LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    // The jackpot's prize comes from the pools, a daily one from the tickets sold and the rank.
    if (ticket.isJackpot) {
        prizeText->SetText(Format("{0:N0}", LotteryRules::ShownJackpot()));
    } else {
        prizeText->SetText(Format("{0:N0}", LotteryRules::DailyPrize(ticketsSold, ticket.winOrder)));
    }
}

void LatestWinnersPanel::OnCreated() {
    Listen(EventName::UI::Select<GetLotteryResultByDateResponse>(), &LatestWinnersPanel::Refresh);
    Listen(LastDrawWinners::Refused, &LatestWinnersPanel::ShowRefusal);
}

void LatestWinnersPanel::OnEnabled() {
    if (!_isFirstUpdated) {
        Refresh();
    }
    // This comes after `Refresh`, so that a refusal still standing has the last word over an older
    // list.
    ShowRefusal();
}

void LatestWinnersPanel::ShowRefusal() {
    if (Bus::DataOr<bool>(LastDrawWinners::Refused)) {
        scroller->Refuse([] { Bus::Emit(LastDrawWinners::AskAgain); });
    }
}

void LatestWinnersPanel::Refresh() {
    const auto result =
        Bus::Data<GetLotteryResultByDateResponse>(EventName::UI::Select<GetLotteryResultByDateResponse>());
    // Nothing has been published yet; `_isFirstUpdated` stays false, and the next enabling looks
    // again.
    if (!result) {
        return;
    }
    _lotteryResult = *result;
    _isFirstUpdated = true;
    ShowWinners(*scroller, cellViewTemplate, _lotteryResult);
}

void LotteryDailyResultPanel::OnEnabled() {
    Ask();
}

void LotteryDailyResultPanel::Ask() {
    GetLotteryResultByDateServerService::SendRequest(GetLotteryResultByDateRequest::OfPreviousCycle(LotteryType::DAILY))
        .Then(this, [this](const GetLotteryResultByDateServerService::Reply& reply) { Load(reply); });
}

void LotteryDailyResultPanel::Load(const GetLotteryResultByDateServerService::Reply& reply) {
    // `_lotteryResult` is replaced only by a good reply.
    if (reply.IsError()) {
        scroller->Refuse([this] { Ask(); });
        return;
    }
    _lotteryResult = reply.data;
    ShowWinners(*scroller, cellViewTemplate, _lotteryResult);
}

KAVO_REGISTER(LatestWinnerCellView, LatestWinnersPanel, LotteryDailyResultPanel)

} // namespace kavo

#include "moc_WinnerLists.cpp"
