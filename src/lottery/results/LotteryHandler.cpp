/*
 * Fetches the winners of the previous cycle in two awaited steps, the jackpot draw and then the
 * daily one, and emits them as one list. The first reply fills `_lotteryResult`, the second is
 * appended to it, and only then does the selection go out. An error in either step emits
 * `LastDrawWinners::Refused` instead. With `isLoadOneWhenActive` set this runs at creation;
 * otherwise every enabling and the subscribed events run it, together with requests for the pools
 * and the player's tickets.
 */
#include "lottery/results/LotteryHandler.h"

#include "core/utils/DateTimeUtils.h"
#include "lottery/results/WinnerLists.h"
#include "lottery/services/GetLotteryDetailServerService.h"
#include "lottery/services/TicketServices.h"
#include "lottery/shop/SelectTicketHandler.h"

namespace kavo {

void LotteryHandler::OnCreated() {
    if (isLoadOneWhenActive) {
        SendResult();
    }
}

void LotteryHandler::OnEnabled() {
    if (isLoadOneWhenActive) {
        return;
    }
    OnLoadLottery();
    for (const QString& event : {EventName::PlayerEvent::EndCountdownLottery, EventName::Server::BuyLotteryTicket,
                                 EventName::Server::WinLottery, EventName::Server::GetListHero}) {
        ListenWhileEnabled(event, &LotteryHandler::OnLoadLottery);
    }
    ListenWhileEnabled(LastDrawWinners::AskAgain, &LotteryHandler::SendResult);
}

void LotteryHandler::OnLoadLottery() {
    GetLotteryDetailServerService::SendRequest();
    GetMyLotteryTicketTodayServerService::SendRequest();
    CheckExistLotteryLuckyNumberTodayServerService::SendRequest({LotteryTickets::RosterIds()});
    SendResult();
}

void LotteryHandler::SendResult() {
    StartRoutine(SendRequestTop());
}

Routine LotteryHandler::SendRequestTop() {
    using namespace Utils::DateTimeUtils;
    const GetLotteryResultByDateRequest key = GetPreviousLotterySessionDateKey(LotteryType::JACKPOT);
    const GetLotteryResultByDateServerService::Reply jackpot =
        co_await GetLotteryResultByDateServerService::SendRequest(key);
    // Compared with the key that was sent: the reply may well come in a later second.
    if (jackpot.IsError()) {
        Bus::Emit(LastDrawWinners::Refused, true);
        co_return;
    }
    // A result for another instant ends the routine with neither a selection nor a refusal, so the
    // lists keep what they show.
    if (jackpot.data.GetDate() != ToDateTime(key.time, FullFranceFormatDate)) {
        co_return;
    }
    _lotteryResult = jackpot.data;
    // The service has sorted the tickets by `winOrder`, so the first is the best rank. The flag
    // makes its cell show the jackpot mark and prize. `first()` needs a list that is not empty.
    if (!_lotteryResult.winTickets.isEmpty()) {
        _lotteryResult.winTickets.first().isJackpot = true;
    }
    const GetLotteryResultByDateServerService::Reply daily =
        co_await GetLotteryResultByDateServerService::SendRequest(GetPreviousLotterySessionDateKey(LotteryType::DAILY));
    if (daily.IsError()) {
        // The jackpot alone would be told as the whole draw.
        Bus::Emit(LastDrawWinners::Refused, true);
    } else {
        OnGetLotteryResultResponse(daily.data);
    }
}

// Only the tickets are taken from the daily reply: `time` and `numberTicket` stay those of the
// jackpot reply, and the daily prizes are worked out from that count.
void LotteryHandler::OnGetLotteryResultResponse(const GetLotteryResultByDateResponse& daily) {
    _lotteryResult.winTickets.append(daily.winTickets);
    // Panels read this flag again when enabled, so a good answer has to clear an earlier refusal.
    Bus::Emit(LastDrawWinners::Refused, false);
    Bus::Emit(EventName::UI::Select<GetLotteryResultByDateResponse>(), _lotteryResult);
}

KAVO_REGISTER(LotteryHandler, LuckyMenPopupController, LotteryWinnersPopupController, WhatIsLuckyMenPopupController)

} // namespace kavo

#include "moc_LotteryHandler.cpp"
