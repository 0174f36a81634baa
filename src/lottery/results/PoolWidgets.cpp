/*
 * Draws the present cycle's pools as sales totals, a prize table and single figures. The widgets
 * send no request: they read the reply that `GetLotteryDetailServerService` keeps, and redraw when
 * its event arrives. They subscribe at creation and also draw on being enabled, which covers a
 * reply that came earlier; the prize table does so only until its first success.
 */
#include "lottery/results/PoolWidgets.h"

#include "engine/text/Format.h"
#include "lottery/services/GetLotteryDetailServerService.h"
#include "lottery/services/LotteryRules.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void TodayRewardPanel::OnCreated() {
    Listen(EventName::Server::GetLotteryDetail, &TodayRewardPanel::Refresh);
}

void TodayRewardPanel::Refresh() {
    const auto& detail = GetLotteryDetailServerService::Response();
    if (detail.IsError()) {
        return;
    }
    const qint64 sold = detail.data.totalSoldTicketOfDay;
    totalSoldTicketText->SetText(Format(stringFormat, sold));
    // The price is worked out from the ticket count by the game's configuration; the reply carries
    // no such sum.
    totalPriceText->SetText(Format(stringFormat, GameConfig().lottery.GetTotalPriceTickets(sold)));
}

// Ranks up to the art set's count get a medal, later ones a text. If the set had 3 icons, a row
// from 4 to 10 would read "4 - 10", and one from 11 to 11 just "11". The medal is chosen by `top`
// alone.
void LotteryDailyRewardCellView::UpdateView(int top, int lastTop, qint64 token) {
    const bool hasMedal = top <= rankArtSet->GetMaxCount();
    SetActive(rank, hasMedal);
    SetActive(rankText, !hasMedal);
    if (hasMedal) {
        rank->SetSprite(rankArtSet->GetRankIcon(top));
    } else {
        rankText->SetText(lastTop > top ? Format("{0} - {1}", top, lastTop) : Format("{0}", top));
    }
    prizeText->SetText(Format("{0:N0}", token));
}

void LotteryDailyRewardPanel::OnCreated() {
    Listen(EventName::Server::GetLotteryDetail, &LotteryDailyRewardPanel::Rebuild);
}

void LotteryDailyRewardPanel::OnEnabled() {
    // After the first success the event alone keeps the table current.
    if (!_isFirstLoaded) {
        Rebuild();
    }
}

void LotteryDailyRewardPanel::Rebuild() {
    const auto& detail = GetLotteryDetailServerService::Response();
    // The ranks come from the configuration and the prizes from the pools, so both must be there.
    // Otherwise the flag stays false and the next enabling tries again.
    if (detail.IsError() || LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    _isFirstLoaded = true;
    const Config::Lottery& lottery = GameConfig().lottery;
    _dataList.clear();
    for (int i = 0; i < lottery.GetMaxTopCount(); ++i) {
        _dataList.append({lottery.GetFirstTop(i), lottery.GetLastTop(i), LotteryRules::CurrentDailyPrizeOfRow(i)});
    }
    scroller->Show<LotteryDailyRewardCellView>(cellViewTemplate, _dataList,
                                               [](LotteryDailyRewardCellView& cell, const DailyData& row) {
                                                   cell.UpdateView(row.Top, row.LastTop, row.Token);
                                               });
}

void LotteryTotalReward::OnCreated() {
    Listen(EventName::Server::GetLotteryDetail, &LotteryTotalReward::Refresh);
}

// An error puts `textDefault` in place of the figure, where the other widgets here keep their last
// content.
void LotteryTotalReward::Refresh() {
    const auto& detail = GetLotteryDetailServerService::Response();
    if (detail.IsError()) {
        text->SetText(textDefault);
        return;
    }
    const LotteryDetailResponse& pools = detail.data;
    qint64 value = 0;
    // The jackpot has a single pool, so `dateType` is ignored for it. The other types need a day
    // or a week: `Pebran` with `Week` shows `poolRewardPbrLotteryOfWeek`, while `None` shows 0.
    if (type == Type::Jackpot) {
        value = pools.poolRewardPbrJackpot;
    } else if (dateType != DateType::None) {
        const bool today = dateType == DateType::Today;
        if (type == Type::TicketSold) {
            value = today ? pools.totalSoldTicketOfDay : pools.totalSoldTicketOfWeek;
        } else {
            value = today ? pools.poolRewardPbrLotteryOfDay : pools.poolRewardPbrLotteryOfWeek;
        }
    }
    text->SetText(Format(textFormat, value));
}

KAVO_REGISTER(TodayRewardPanel, LotteryDailyRewardCellView, LotteryDailyRewardPanel, LotteryTotalReward)

} // namespace kavo

#include "moc_PoolWidgets.cpp"
