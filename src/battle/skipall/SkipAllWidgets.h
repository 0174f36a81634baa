#pragma once

#include "battle/records/EndGameResponse.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "inventory/items/FragmentItemViews.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

/// The one reward that a row of the report shows.
KAVO_ENUM(RewardItemType, None = 0, VeKo = 1, Pebran = 2, Fragment = 3, PvpTicket = 4)

/// Asks for the question whether to skip every PvE battle.
class OpenSkipAllBattleConfirmButton : public ClickAction {
    KAVO_COMPONENT

private:
    void OnClick() override { Bus::Emit(EventName::Client::Battle::OpenSkipAllBattleConfirmPanel); }
};

/// Asks whether to skip every PvE battle, and on OK refreshes the PvE team before it asks the server.
class SkipAllBattleConfirmPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, okButton)

    void Confirm();

private:
    void OnCreated() override;

    Subscription _rosterAnswer;
    bool _isWaiting = false;
};

/// Adds the experience of the skipped battles to the main hero until the server's next roster.
class HeroMainExpUpdater : public Component {
    KAVO_COMPONENT

    static int GetSkipAllGameTotalExp();
    static bool IsSkipAllGameFail();

private:
    void OnCreated() override;
    static void UpdateHeroExp();
};

/// The totals of the skipped battles.
struct ReportResult {
    int totalBattle = 0;
    int totalVictory = 0;
    int totalLose = 0;
    int totalVeKo = 0;
    int totalPebran = 0;
    int totalExp = 0;
    int rewardNumberPvpTicket = 0;
    /// Merged by type, in the order in which each first came.
    QList<FragmentItemInfo> totalFragmentItems;
};

/// Lists fragments, and PvP tickets after them.
class SkipAllItemFragmentRewardPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, list)
    KAVO_REF(QQmlComponent, fragmentItemCellView)

    static constexpr qreal CellSize = 100;

    void LoadData(const QList<FragmentItemInfo>& fragments, int numberPvpTicket);

private:
    QList<FragmentItemInfo> _fragmentItems;
    int _rewardNumberPVPTicket = 0;
};

/// The report of the skipped battles: how many, how they went and what they gave.
class SkipAllGameReporter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, totalBattlesText)
    KAVO_REF(Label, totalVictoryText)
    KAVO_REF(Label, totalLoseText)
    KAVO_REF(Label, totalVeKoText)
    KAVO_REF(Label, totalTicketText)
    KAVO_REF(Label, totalExpText)
    KAVO_REF(SkipAllItemFragmentRewardPanel, itemFragmentRewardPanel)

    static ReportResult TotalSkipAllGameResult(const QList<SkipAllGameResponse>& rows);

private:
    void OnEnabled() override;
    void UpdateView();
};

/// An amount of a token, hidden when there is none.
class SkipGameTokenReward : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_REF(QQuickItem, icon)

    void UpdateView(int number);
};

/// The scores of one battle.
class SkipGameScoreView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, damageText)
    KAVO_REF(Label, lastHitText)
    KAVO_REF(Label, totalText)

    void UpdateView(const SkipAllGameResponse& row);
};

/// The one reward of a battle.
class SkipGameRewardItem : public Component {
    KAVO_COMPONENT
    KAVO_REF(SkipGameTokenReward, totalVeKot)
    KAVO_REF(SkipGameTokenReward, totalPebran)
    KAVO_REF(FragmentItemCoreView, fragmentItemCoreView)
    KAVO_REF(PvpTicketCoreView, pvpTicketCoreView)

    static constexpr int Simple = 1;

    void UpdateView(RewardItemType type, int number, const FragmentItemInfo& fragment);
    /// The first reward of the row that there is.
    void UpdateView(const SkipAllGameResponse& row);
};

/// What a won battle shows, and what a lost one does: a text or a sprite's name.
class SkipGameResultPair : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, win)
    KAVO_FIELD(QString, lose)

    const QString& Of(bool isWin) const { return isWin ? win : lose; }
};

/// One skipped battle.
class SkipAllGameHistoryCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, medal)
    KAVO_REF(Label, resultBattleText)
    KAVO_REF(Label, expRewardText)
    KAVO_REF(SkipGameScoreView, score)
    KAVO_REF(SkipGameRewardItem, item)
    KAVO_REF(SkipGameResultPair, resultString)
    KAVO_REF(SkipGameResultPair, resultSprite)

    void UpdateView(const SkipAllGameResponse& row);
};

/// Lists the skipped battles in the server's order.
class SkipAllGameStatisticsView : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, list)
    KAVO_REF(QQmlComponent, skipAllGameHistoryTemplate)

    static constexpr qreal CellSize = 68;

private:
    void OnEnabled() override;

    QList<SkipAllGameResponse> _statisticResponses;
};

} // namespace kavo
