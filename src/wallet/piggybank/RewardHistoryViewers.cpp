/*
 * Draws the unclaimed days as reusable rows and keeps each row's claim state and detail toggle
 * current. The list viewer copies the service's days on each good load and gives them to the rows
 * by index. A row that wants its detail open publishes its day key; all rows hear this and compare
 * it with their own, so opening one closes the toggle of another. The reply to a claim triggers a
 * new load, and that load's event redraws the rows.
 */
#include "wallet/piggybank/RewardHistoryViewers.h"

#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "login/permissions/PermissionUseFeature.h"
#include "wallet/piggybank/RewardDayServices.h"

namespace kavo {
namespace {

using namespace Utils::DateTimeUtils;

constexpr qint64 SecondsPerDay = 24 * 60 * 60;

QDateTime ServerNow() {
    return TimeManager::Instance()->ServerNow();
}

} // namespace

void RewardHistoryDateViewer::OnCreated() {
    On(viewDetailButton, &Button::clicked, [this] {
        if (!_isOpen) {
            // The toggle is not switched here. The published day comes back through
            // OnViewRewardDateDetailOther, which opens the row whose key matches.
            ViewDetailSources();
            return;
        }
        // The toggle closes with the detail, so that the same day can be opened again.
        CollapseViewDetailSources();
        ChangeMechanismViewDetailButton(false);
    });
    On(claimButton, &Button::clicked, &RewardHistoryDateViewer::SendClainRequest);
    ViewRewardDateDetailClientService::Instance().AddListenerResponse(
        this, [this] { Guarded(this, [this] { OnViewRewardDateDetailOther(); }); });
    ChangeMechanismViewDetailButton(false);
}

void RewardHistoryDateViewer::OnEnabled() {
    claimButton->SetAllowedBy(this, PermissionUseFeature::CanUse(FeatureId::LockReward));
    _ticking = Scheduler::Every(this, 1, 1, [this] { UpdateMechanismClaim(); });
}

void RewardHistoryDateViewer::OnDisabled() {
    _ticking.Stop();
    // Sent by any row that is disabled, open or not, so the detail does not stay behind without
    // its row.
    CollapseViewDetailSources();
    ChangeMechanismViewDetailButton(false);
}

void RewardHistoryDateViewer::UpdateView(const RewardHistoryByDateResponse& day) {
    // This key is what the claim and the detail request send, and what an opened day is compared
    // with.
    _dateVietnameseTimeKey = day.date;
    dateText->SetText(FormatDate(ToDateTime(day.date, FranceFormatDate), OridaneOnlyDayFormat));
    totalCoinText->SetText(Format("{0:N0}", Saturate<qint64>(day.amount)));
    _claimDate = ToDateTime(day.allowedClaimDate, FranceFormatDate);
    // The date is captured by value, so this countdown keeps its own copy when the row is later
    // given another day.
    claim24HCountdownText->StartCountdown(ServerNow, [claimDate = _claimDate] { return claimDate; });
    // Sets the claim state at once instead of leaving the previous day's state until the next
    // tick.
    UpdateMechanismClaim();
}

QString RewardHistoryDateViewer::FormattedDaysLeft(int days) {
    // The second argument is only the plural ending: 1 gives "1 day left" and 3 gives "3 days
    // left".
    return Format(DaysLeftFormat.toString(), days, days == 1 ? "" : "s");
}

void RewardHistoryDateViewer::UpdateMechanismClaim() {
    const QDateTime serverTime = ServerNow();
    const int days = DistanceDay(serverTime, _claimDate);
    // Chooses between the two countdowns by seconds, while the claim itself goes by the day
    // distance. With 30 hours left, 108,000 seconds exceed 86,400 and the day text shows; with 20
    // hours, or exactly 24, the running countdown shows.
    const bool isMoreThanADay = serverTime.secsTo(_claimDate) > SecondsPerDay;
    SetActive(claimButton, IsCanClaim(days));
    SetActive(notClaimObject, !IsCanClaim(days));
    SetActive(claimDayCountdownText, isMoreThanADay);
    SetActive(claim24HCountdownText->Object(), !isMoreThanADay);
    claimDayCountdownText->SetText(FormattedDaysLeft(days));
}

void RewardHistoryDateViewer::SendClainRequest() const {
    ClaimRewardByDateServerService::SendRequest(_dateVietnameseTimeKey);
}

void RewardHistoryDateViewer::ViewDetailSources() const {
    // The index counts all children of the parent, not only day rows. RewardSourceAllViewer
    // compares it with the same kind of index when it places the detail.
    const auto siblings = Object()->parentItem()->childItems();
    ViewRewardDateDetailClientService::Instance().EmitData(
        {_dateVietnameseTimeKey, static_cast<int>(siblings.indexOf(Object()))});
}

void RewardHistoryDateViewer::CollapseViewDetailSources() {
    Bus::Emit(EventName::PlayerEvent::CollapseRewardDateDetail);
}

void RewardHistoryDateViewer::OnViewRewardDateDetailOther() {
    const auto opened = ViewRewardDateDetailClientService::Instance().GetEventEmitData();
    // If no day has been published, the toggle closes.
    ChangeMechanismViewDetailButton(opened && opened->dateKey == _dateVietnameseTimeKey);
}

void RewardHistoryDateViewer::ChangeMechanismViewDetailButton(bool open) {
    _isOpen = open;
    SetToggleSprite(open ? collapseButton : extendButton);
}

void RewardHistoryAllViewer::OnCreated() {
    Listen(GetRewardHistoryAllServerService::GetEventName(), &RewardHistoryAllViewer::RefreshFromCache);
    // Whatever the answer, the days are shown afresh.
    Listen(EventName::Server::ClaimRewardByDate, &RewardHistoryAllViewer::SendRequestGetDataToServer);
}

void RewardHistoryAllViewer::OnEnabled() {
    RefreshFromCache();
    // Draws even when the cached reply is an error, using the last good copy of the days.
    ShowNotClaimedRewardHistoryDateViewer();
}

// After a failed load the copy and the rows stay as they were.
void RewardHistoryAllViewer::RefreshFromCache() {
    if (!GetRewardHistoryAllServerService::Response().IsError()) {
        _rewardHistoryAllResponse = GetRewardHistoryAllServerService::RewardHistoryByDateResponses();
        ShowNotClaimedRewardHistoryDateViewer();
    }
}

void RewardHistoryAllViewer::ShowNotClaimedRewardHistoryDateViewer() {
    // Rows are added but not removed. With 3 rows and 5 days, 2 rows are made; if 2 days remain
    // later, 3 rows stay hidden for reuse.
    while (_rewardHistoryDateViewers.size() < _rewardHistoryAllResponse.size()) {
        QQuickItem* row = Scene::Instantiate(rowTemplate, contentParent, false);
        _rewardHistoryDateViewers.append(FindComponentBelow<RewardHistoryDateViewer>(row));
    }
    for (RewardHistoryDateViewer* row : std::as_const(_rewardHistoryDateViewers)) {
        SetActive(row->Object(), false);
    }
    for (qsizetype i = 0; i < _rewardHistoryAllResponse.size(); ++i) {
        // The row gets its day before it is shown, because enabling it starts the tick that reads
        // its claim date.
        _rewardHistoryDateViewers[i]->UpdateView(_rewardHistoryAllResponse[i]);
        SetActive(_rewardHistoryDateViewers[i]->Object(), true);
    }
}

void HistoryViewerEmpty::OnEnabled() {
    // The list may have been loaded before this object was enabled, so its present state is read
    // without waiting for an event.
    Refresh();
    ListenWhileEnabled(GetRewardHistoryAllServerService::GetEventName(), &HistoryViewerEmpty::Refresh);
}

void HistoryViewerEmpty::Refresh() {
    // An error leaves the object as it was, since a failed load does not tell whether days remain.
    if (!GetRewardHistoryAllServerService::Response().IsError()) {
        SetActive(emptyObject, GetRewardHistoryAllServerService::RewardHistoryByDateResponses().isEmpty());
    }
}

KAVO_REGISTER(RewardHistoryDateViewer, RewardHistoryAllViewer, HistoryViewerEmpty)

} // namespace kavo

#include "moc_RewardHistoryViewers.cpp"
