/*
 * Lists the jackpot wins and brings up the daily winners at most once a day. The panel asks for
 * the log when created but draws its rows on the log's server event, so the direct reply serves
 * only to handle a failure, by giving the scroller a way to load again.
 */
#include "lottery/results/JackpotLog.h"

#include "core/clock/TimeManager.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "login/account/LoginServerService.h"

namespace kavo {

void LotteryLogCellView::UpdateView(const LogLotteryResponse& win) {
    dateText->SetText(FormatDate(TimeManager::UnixTimeStampToDateTime(win.time), dateFormat));
    userAddressText->ShowAsWritten(addressFormatConfig->FormattedAddress(win.address));
    rewardText->SetText(Format(rewardFormat, win.rewardPbrToken));
}

void LotteryLogPanel::OnCreated() {
    // Listening starts before the request, so the event of its reply cannot be missed.
    Listen(EventName::Server::GetLogLottery, &LotteryLogPanel::Refresh);
    Load();
}

void LotteryLogPanel::Load() {
    GetLogLotteryServerService::SendRequest().Then(this, [this](const auto& reply) {
        if (reply.IsError()) {
            scroller->Refuse([this] { Load(); });
        }
    });
}

void LotteryLogPanel::Refresh() {
    // A refusal of any log leaves the one of jackpots as it was.
    if (GetLogLotteryServerService::IsError() || GetLogLotteryServerService::AllJackpotResponse().IsError()) {
        return;
    }
    _lotteryLog = GetLogLotteryServerService::SortAllJackpot();
    scroller->Show<LotteryLogCellView>(cellViewTemplate, _lotteryLog, &LotteryLogCellView::UpdateView);
}

void ShowLotteryWinnersDaily::Show() {
    // Leaving before the date is stored means that a call made without a login does not use up the
    // day.
    if (LoginServerService::IsNotLoggedIn()) {
        return;
    }
    // The day is counted in UTC, so a new one begins at midnight UTC whatever the player's time
    // zone.
    const QString today = FormatDate(Clock::UtcNow(), Utils::DateTimeUtils::FranceFormatDate);
    if (Preferences::GetString(ShowDateKey) != today) {
        Preferences::SetString(ShowDateKey, today);
        request->SendRequest();
    }
}

KAVO_REGISTER(LotteryLogCellView, LotteryLogPanel, ShowLotteryWinnersDaily)

} // namespace kavo

#include "moc_JackpotLog.cpp"
