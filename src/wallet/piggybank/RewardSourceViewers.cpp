/*
 * Shows the single rewards of the opened day in a panel that is moved among the day rows. Opening
 * a day looks in the cache first and sends a request only if the day is not there. Both paths end
 * in Redraw, which asks the client service for the day opened last and does not rely on which
 * reply has just arrived. Battles change the cache alone, and the panel picks that up at its next
 * drawing.
 */
#include "wallet/piggybank/RewardSourceViewers.h"

#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "wallet/SortByDate.h"
#include "wallet/piggybank/RewardHistoryClientUpdater.h"
#include "wallet/piggybank/RewardHistoryViewers.h"

namespace kavo {
namespace {

using namespace Utils::DateTimeUtils;

// The length of "dd-MM-yyyy", with which a reward's full date begins: "05-03-2024 14:20:00" gives
// the key "05-03-2024".
constexpr qsizetype DayKeyLength = 10;

} // namespace

void RewardSourceCellView::UpdateView(const RewardHistorySourceResponse& source) {
    timeText->SetText(FormatDate(ToDateTime(source.date, FullFranceFormatDate), u"hh:mm:ss tt"));
    descriptionText->SetText(localizeConfig->config[source.type]);
    amountText->SetText(Format("{0:N0}", source.amount));
}

void RewardSourceAllViewer::OnCreated() {
    Listen(EventName::PlayerEvent::ViewRewardDateDetail, &RewardSourceAllViewer::OnViewDetail);
    Listen(EventName::Server::GetRewardHistoryByDate, &RewardSourceAllViewer::OnSources);
    Listen(EventName::PlayerEvent::CollapseRewardDateDetail, [this] { SetActive(Object(), false); });
    Listen(EventName::Server::EndGame, &RewardSourceAllViewer::AddBattleToToday);
    // Today's copy no longer holds all rewards after the skip; without it, the next opening loads
    // the day again.
    Listen(EventName::Server::SkipAllGame, [this] { _cache.remove(GetRewardHistoryAllServerService::TodayKey()); });
    // Another player's days are not this one's.
    Listen(EventName::Client::PlayerChanged, [this] { _cache.clear(); });
    scroller->SetCellSize(CellHeight);
    SetActive(Object(), false);
}

void RewardSourceAllViewer::AddBattleToToday() {
    const auto reward = RewardHistoryClientUpdater::LockedRewardOfBattle();
    const auto today = _cache.find(GetRewardHistoryAllServerService::TodayKey());
    // If today is not cached, nothing is added. A list made from this battle alone would pass for
    // the whole day and keep the real one from being loaded.
    if (reward && today != _cache.end()) {
        today->append({.date = FormatDate(Clock::UtcNow(), FullFranceFormatDate),
                       .amount = static_cast<double>(*reward),
                       .isClaimed = false,
                       .type = "PVE"});
    }
}

void RewardSourceAllViewer::OnViewDetail() {
    const auto opened = ViewRewardDateDetailClientService::Instance().GetEventEmitData();
    if (!opened) {
        return;
    }
    if (_cache.contains(opened->dateKey)) {
        Redraw();
    } else {
        SendRequestUpdateData(opened->dateKey);
    }
}

void RewardSourceAllViewer::OnSources() {
    const auto& reply = GetRewardHistoryByDateServerService::Response();
    if (reply.IsError() || reply.data.isEmpty()) {
        return;
    }
    // The reply does not name the day that was asked for, so the key is cut from its first reward.
    // This is why an empty reply is turned away above.
    _cache.insert(reply.data.first().date.left(DayKeyLength), reply.data);
    Redraw();
}

void RewardSourceAllViewer::Redraw() {
    const auto opened = ViewRewardDateDetailClientService::Instance().GetEventEmitData();
    if (!opened || !_cache.contains(opened->dateKey)) {
        return;
    }
    // Sorting works on a copy, so the cached day keeps the order in which its rewards came.
    _shown = _cache.value(opened->dateKey);
    SortByDate(_shown, &RewardHistorySourceResponse::date, FullFranceFormatDate, std::greater());
    SetActive(Object(), true);
    SortSiblingIndex(opened->siblingIndex);
    scroller->Show<RewardSourceCellView>(cellViewTemplate, _shown, &RewardSourceCellView::UpdateView);
    scroller->ScrollTo(0);
}

// Builds the full order first and moves items only afterwards, because each move would shift the
// indexes being compared. With rows A, B and C at 0, 1 and 2 and opened index 1, the order becomes
// A, B, this panel, C. If C, now at 3, is opened next, the match at 3 gives A, B, C, panel. If no
// row matches, the panel is left out and only the rows are placed.
void RewardSourceAllViewer::SortSiblingIndex(int openedIndex) {
    QList<QQuickItem*> order;
    for (const RewardHistoryDateViewer* row : rewardHistoryAllViewer->RewardHistoryDateViewers()) {
        QQuickItem* item = row->Object();
        order.append(item);
        if (item->parentItem()->childItems().indexOf(item) == openedIndex) {
            order.append(Object());
        }
    }
    for (qsizetype i = 0; i < order.size(); ++i) {
        SetSiblingIndex(order[i], i);
    }
}

KAVO_REGISTER(LockRewardSourceDescriptionLocalizeConfig, RewardSourceCellView, RewardSourceAllViewer)

} // namespace kavo

#include "moc_RewardSourceViewers.cpp"
