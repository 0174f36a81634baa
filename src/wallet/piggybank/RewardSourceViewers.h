#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "wallet/piggybank/RewardDayServices.h"

namespace kavo {

class RewardHistoryAllViewer;

/// What each kind of locked reward is called.
class LockRewardSourceDescriptionLocalizeConfig : public SceneData {
    KAVO_DATA
    KAVO_TABLE(QString, QString, config)
};

/// One reward of a day: when it was won, where, and how much.
class RewardSourceCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, timeText)
    KAVO_REF(Label, descriptionText)
    KAVO_REF(Label, amountText)
    KAVO_REF(LockRewardSourceDescriptionLocalizeConfig, localizeConfig)

    void UpdateView(const RewardHistorySourceResponse& source);
};

/// The rewards of the day that the player opened, newest first, placed under that day's row. Each day is loaded once
/// per player and then kept; today's grows after a PvE battle.
class RewardSourceAllViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(RewardHistoryAllViewer, rewardHistoryAllViewer)
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

    static constexpr qreal CellHeight = 68;

    const QHash<QString, QList<RewardHistorySourceResponse>>& Cache() const { return _cache; }
    static void SendRequestUpdateData(const QString& dateKey) {
        GetRewardHistoryByDateServerService::SendRequest(dateKey);
    }

private:
    void OnCreated() override;
    void OnViewDetail();
    /// Shown at the next opening of today; a PvP battle adds nothing here either.
    void AddBattleToToday();
    void OnSources();
    void Redraw();
    void SortSiblingIndex(int openedIndex);

    QHash<QString, QList<RewardHistorySourceResponse>> _cache;
    QList<RewardHistorySourceResponse> _shown;
};

} // namespace kavo
