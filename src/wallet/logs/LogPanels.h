#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "inventory/items/FragmentItemViews.h"
#include "inventory/pvpchests/PvpTotalRewardFrame.h"
#include "inventory/services/GetLogMysteryChestServerService.h"
#include "lottery/services/GetLogLotteryServerService.h"
#include "wallet/logs/GetLogPvpServerService.h"

namespace kavo {

/// Shows one of the three logs, as the dropdown or the tab channel chooses.
class LogPvpDropdown : public Component {
    KAVO_COMPONENT
    KAVO_REF(Dropdown, dropdown)
    KAVO_REF(QQuickItem, logPvp)
    KAVO_REF(QQuickItem, logMystery)
    KAVO_REF(QQuickItem, logLottery)

private:
    void OnCreated() override;
    void OnTabChosen();
    void ShowTab(int index);
};

/// A log's list, newest first, reloaded at each showing, with a note for when it is empty.
class LogPanel : public Component {
    KAVO_BASE
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellTemplate)
    KAVO_REF(QQuickItem, emptyLogText)

    static constexpr qreal CellHeight = 160;

protected:
    template <class Cell, class Row>
    void ShowRows(const QList<Row>& rows) {
        SetActive(emptyLogText, rows.isEmpty());
        scroller->Show<Cell>(cellTemplate, rows, &Cell::UpdateView);
        scroller->ScrollTo(0);
    }
    /// Tells that the log could not be had, rather than that it is empty.
    void Refuse(std::function<void()> retry) {
        SetActive(emptyLogText, false);
        scroller->Refuse(std::move(retry));
    }

private:
    void OnCreated() override { scroller->SetCellSize(CellHeight); }
};

/// One PvP battle: when, in which room, its result and its rewards.
class LogPvpCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, timeText)
    KAVO_FIELD(QString, timeTextDefault, "--:--:--")
    KAVO_FIELD(QString, timeTextFormat)
    KAVO_REF(Label, roomText)
    KAVO_FIELD(QString, roomTextDefault, "Free")
    KAVO_FIELD(QString, roomTextFormat, "{0:N0}")
    KAVO_REF(Label, resultText)
    KAVO_FIELD(QString, resultTextLose, "Lose")
    KAVO_FIELD(QString, resultTextWin, "Win")
    KAVO_REF(PvpTotalRewardFrame, pvpTotalRewardFrame)

    static constexpr int MinYear = 1970;
    static constexpr int MinValueDateTime = 1;
    static constexpr qint64 UtcSecond = 25'200'000;

    void UpdateView(const LogPvpResponse& row);
};

class LogPvpPanel : public LogPanel {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
};

/// One reward of an opening of chests, or the chests that held nothing.
class LogMysteryChestCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, timeText)
    KAVO_FIELD(QString, timeTextDefault, "--:--:--")
    KAVO_FIELD(QString, timeTextFormat)
    KAVO_REF(FragmentItemCoreView, pebranView)
    KAVO_REF(FragmentItemCoreView, vekoView)
    KAVO_REF(FragmentItemCoreView, luckyPoint)
    KAVO_REF(FragmentItemCoreView, fragment)

    static constexpr int MinYear = 1970;
    static constexpr int MinValueDateTime = 1;
    static constexpr qint64 UtcSecond = 25'200'000;

    void UpdateView(const LogMysteryResponse& row);
};

class LogMysteryChestPanel : public LogPanel {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
};

/// One lottery prize of the player's.
class LogLotteryCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, time)
    KAVO_REF(Label, type)
    KAVO_REF(FragmentItemCoreView, pebranView)

    void UpdateView(const LogLotteryResponse& row);
};

/// Asks for the player's daily wins and then for the jackpot ones, and shows both together.
class LogLotteryPanel : public LogPanel {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
    void Load();
    void Show(bool isRefused);
};

} // namespace kavo
