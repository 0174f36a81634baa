#pragma once

#include "core/themes/ArtSets.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/RecyclingList.h"
#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {

namespace LastDrawWinners {
/// Whether the winners of the last draw could not be had, told at each answer.
inline const QString Refused = "LastDrawWinnersRefused";
/// Asks for them again.
inline const QString AskAgain = "LastDrawWinnersAskAgain";
} // namespace LastDrawWinners

/// One winning ticket: its medal, rank or jackpot mark, its owner and what it won.
class LatestWinnerCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, rank)
    KAVO_REF(Label, rankText)
    KAVO_REF(QQuickItem, jackpotText)
    KAVO_REF(Label, addressText)
    KAVO_REF(Label, prizeText)
    KAVO_REF(PlayerAddressFormatConfig, addressFormatConfig)
    KAVO_REF(LuckyOrimoRankArtSet, rankArtSet)
    /// Shown on the player's own tickets.
    KAVO_OPTIONAL_REF(QQuickItem, ownMark)

    /// `ticketsSold` is what the ticket's cycle sold, from which the daily prizes follow.
    void UpdateView(const WinTicketResponse& ticket, int ticketsSold);
};

/// Shows a draw's winners in a list of those cells.
void ShowWinners(RecyclingList& list, QQmlComponent* cell, const GetLotteryResultByDateResponse& result);

/// The winners of the cycle that has just ended, as the lottery's handler assembled them.
class LatestWinnersPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Refresh();
    void ShowRefusal();

    GetLotteryResultByDateResponse _lotteryResult;
    bool _isFirstUpdated = false;
};

/// The daily draw of the cycle that has just ended, loaded whenever it is shown.
class LotteryDailyResultPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

private:
    void OnEnabled() override;
    void Ask();
    void Load(const GetLotteryResultByDateServerService::Reply& reply);

    GetLotteryResultByDateResponse _lotteryResult;
};

} // namespace kavo
