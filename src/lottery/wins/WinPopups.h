#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "lottery/results/WinnerLists.h"
#include "lottery/services/WinLotteryServerService.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

class HeroVisual;

/// The jackpot's layout of a win: the ticket's hero and what it won.
class JackpotRewardPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, ticketAvatar)
    KAVO_REF(Label, ticketIdText)
    KAVO_FIELD(QString, ticketIdFormat, "#{0}")
    KAVO_REF(Label, prizeText)

    void UpdateView(qint64 luckyNumber, qint64 rewardPbrToken);
};

/// The daily draw's layout of a win: the rank as a medal or a number on its band, and the ticket's hero.
class LotteryWinnerPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, top)
    KAVO_REF(QQuickItem, top4To10)
    KAVO_REF(QQuickItem, top11To50)
    KAVO_REF(HeroVisual, ticketAvatar)
    KAVO_REF(LuckyOrimoRankArtSet, artSet)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_REF(Label, ticketIdText)
    KAVO_FIELD(QString, ticketIdFormat, "#{0}")

    void UpdateView(int winOrder, qint64 luckyNumber);
};

/// One win on screen, in the layout of its draw. Whoever shows it hears when it is put away.
class LotteryWinRewardInfoPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(JackpotRewardPanel, jackpot)
    KAVO_REF(LotteryWinnerPanel, topWinner)

    void UpdateView(const WinLotteryResponse& win);
    /// The win that it shows.
    const WinLotteryResponse& Win() const { return _win; }

    std::function<void()> onDisable;

signals:
    void updated();

private:
    void OnEnabled() override { _isEnable = true; }
    void OnDisabled() override;

    WinLotteryResponse _win;
    bool _isEnable = false;
};

/// Shows the player's wins one after another, each a moment after the last was put away, and sends `request` once the
/// last is gone.
class OpenLotteryRewardInfoPanelHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, lotteryRewardInfoPanelTemplate)
    KAVO_REF(UIRequestAsset, request)
    KAVO_FIELD(double, delay, 0.15)

    void LoadLotteryData();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnWinLotteryResponse();
    void CreatePanelIfNull();
    void OnAnyPooledLotteryRewardInfoPanelDisable();
    void ShowFirst();

    QList<WinLotteryResponse> _dataList;
    LotteryWinRewardInfoPanel* _panel = nullptr;
};

/// The date of the draw that the win came from.
class WinThePriceDateText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, dateFormat, "MMM dd,yyyy")

private:
    void OnEnabled() override;
};

/// Names the rank of the win that its panel shows.
class WinThePriceRankText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_REF(LotteryWinRewardInfoPanel, panel)
    /// By rank; each text may hold the rank as {0}.
    KAVO_TABLE(int, QString, rankTextFormats)

private:
    void OnCreated() override;
    void Refresh();
};

/// Runs one list of actions when its object is shown and another when it is hidden; screens hold back the notices of
/// won lotteries while they are shown.
class EventWhenChangeStageSetter : public Component {
    KAVO_COMPONENT
    KAVO_ACTION(allowLottery, AllowLottery)
    KAVO_ACTION(acceptLottery, AcceptLottery)

    static void AllowLottery() { Bus::Emit(EventName::Client::Lottery::AllowLottery, true); }
    static void AcceptLottery() { Bus::Emit(EventName::Client::Lottery::AllowLottery, false); }

signals:
    void showCallback();
    void hideCallback();

private:
    void OnEnabled() override { emit showCallback(); }
    void OnDisabled() override { emit hideCallback(); }
};

} // namespace kavo
