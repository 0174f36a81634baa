#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/RecyclingList.h"
#include "lottery/results/WinnerLists.h"

namespace kavo {

/// What the present cycle has sold so far, in tickets and in Pebran.
class TodayRewardPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, totalSoldTicketText)
    KAVO_REF(Label, totalPriceText)
    KAVO_FIELD(QString, stringFormat, "{0}")

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// One row of the prize table: the first rank that it pays, and what.
struct DailyData {
    int Top = 0;
    int LastTop = 0;
    /// Money stays in 64 bits, however large the pool.
    qint64 Token = 0;
};

/// One row of the prize table: a medal or a band of ranks, and the prize out of the present pool.
class LotteryDailyRewardCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, rank)
    KAVO_REF(Label, rankText)
    KAVO_REF(Label, prizeText)
    KAVO_REF(LuckyOrimoRankArtSet, rankArtSet)

    /// A row of one rank or of the ranks from `top` to `lastTop`.
    void UpdateView(int top, int lastTop, qint64 token);
};

/// The prizes by rank that the present cycle's pool would pay.
class LotteryDailyRewardPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Rebuild();

    QList<DailyData> _dataList;
    bool _isFirstLoaded = false;
};

/// One figure of the lottery's pools.
class LotteryTotalReward : public Component {
    KAVO_COMPONENT

public:
    enum class Type { Jackpot = 0, TicketSold = 1, Pebran = 2 };
    Q_ENUM(Type)
    enum class DateType { None = 0, Today = 1, Week = 2 };
    Q_ENUM(DateType)

    KAVO_FIELD(Type, type)
    KAVO_FIELD(DateType, dateType)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textDefault)
    KAVO_FIELD(QString, textFormat, "{0:N0}")

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

} // namespace kavo
