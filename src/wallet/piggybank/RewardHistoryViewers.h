#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "ui/countdown/TextCountdown.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

/// One unclaimed day of the piggy bank: its total, when it may be claimed, and the toggle of its detail.
class RewardHistoryDateViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, dateText)
    KAVO_REF(Label, totalCoinText)
    KAVO_REF(Label, claimDayCountdownText)
    KAVO_REF(TextCountdown, claim24HCountdownText)
    /// Marks a day that cannot be claimed yet.
    KAVO_REF(QQuickItem, notClaimObject)
    KAVO_REF(Button, claimButton)
    KAVO_REF(Button, viewDetailButton)
    /// The toggle's drawings while the detail is closed and open.
    KAVO_FIELD(QString, extendButton)
    KAVO_FIELD(QString, collapseButton)
    /// What the toggle shows now; its skin follows.
    KAVO_STATE(QString, toggleSprite, ToggleSprite)

    static constexpr QStringView DaysLeftFormat = u"{0} day{1} left";

    /// The day as the server names it.
    const QString& DateVietnameseTimeKey() const { return _dateVietnameseTimeKey; }

    void UpdateView(const RewardHistoryByDateResponse& day);
    static bool IsCanClaim(int days) { return days <= 0; }
    static QString FormattedDaysLeft(int days);

    void SendClainRequest() const;
    void ViewDetailSources() const;
    static void CollapseViewDetailSources();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Follows the server's time as it advances, so that the claim appears when its day comes.
    void UpdateMechanismClaim();
    void OnViewRewardDateDetailOther();
    void ChangeMechanismViewDetailButton(bool open);

    QString _dateVietnameseTimeKey;
    QDateTime _claimDate;
    bool _isOpen = false;
    Job _ticking;
};

/// The unclaimed days, oldest first, one row each; rows are made as needed and kept.
class RewardHistoryAllViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, rowTemplate)
    KAVO_REF(QQuickItem, contentParent)

    const QList<RewardHistoryDateViewer*>& RewardHistoryDateViewers() const { return _rewardHistoryDateViewers; }
    static void SendRequestGetDataToServer() { GetRewardHistoryAllServerService::SendRequest(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void RefreshFromCache();
    void ShowNotClaimedRewardHistoryDateViewer();

    QList<RewardHistoryDateViewer*> _rewardHistoryDateViewers;
    QList<RewardHistoryByDateResponse> _rewardHistoryAllResponse;
};

/// Shows its object while no day is left to claim.
class HistoryViewerEmpty : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, emptyObject)

private:
    void OnEnabled() override;
    void Refresh();
};

} // namespace kavo
