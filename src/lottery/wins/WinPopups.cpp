/*
 * Queues the player's wins and shows them one at a time in a single reused panel. A reply joins
 * the handler's queue, its head is drawn in the jackpot or daily layout, and hiding the panel
 * calls back to the handler, which after a delay drops the head and shows the next. The head must
 * therefore stay queued while it is on screen.
 */
#include "lottery/wins/WinPopups.h"

#include "engine/graphics/Art.h"
#include "engine/text/Format.h"
#include "heroes/card/HeroVisual.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

namespace {

// The type test is one of containment, so the argument order matters. With DAILY rank 3 queued,
// another DAILY rank 3 matches but rank 4 does not.
bool IsDuplicate(const WinLotteryResponse& queued, const WinLotteryResponse& win) {
    return queued.type.contains(win.type) && queued.winOrder == win.winOrder;
}

} // namespace

void JackpotRewardPanel::UpdateView(qint64 luckyNumber, qint64 rewardPbrToken) {
    ticketAvatar->UpdateView(luckyNumber);
    ticketIdText->SetText(Format(ticketIdFormat, luckyNumber));
    prizeText->SetText(Format("{0:N0}", rewardPbrToken));
}

void LotteryWinnerPanel::UpdateView(int winOrder, qint64 luckyNumber) {
    // Medal and band are decided apart. If the set holds three medals, rank 3 gets a medal and no
    // band, rank 7 its number on the first band, rank 11 the second band, and rank 51 a bare
    // number.
    const bool hasMedal = winOrder <= artSet->GetMaxCount();
    SetActive(top, hasMedal);
    if (hasMedal) {
        top->SetSprite(artSet->GetRankIcon(winOrder));
        // Read after SetSprite, since it goes by the new sprite's name.
        const QSizeF size = Art::SizeOf(top->SpriteName());
        top->setSize(size);
    }
    SetActive(text, !hasMedal);
    if (!hasMedal) {
        text->SetText(Format(textFormat, winOrder));
    }
    SetActive(top4To10, 4 <= winOrder && winOrder <= 10);
    SetActive(top11To50, 10 < winOrder && winOrder <= 50);
    ticketAvatar->UpdateView(luckyNumber);
    ticketIdText->SetText(Format(ticketIdFormat, luckyNumber));
}

void LotteryWinRewardInfoPanel::UpdateView(const WinLotteryResponse& win) {
    // Stored before the signal goes out, as listeners read it back through Win().
    _win = win;
    SetActive(jackpot->Object(), win.type == "JACKPOT");
    SetActive(topWinner->Object(), win.type == "DAILY");
    if (jackpot->IsActiveAndEnabled()) {
        jackpot->UpdateView(win.luckyNumber, win.rewardPbrToken);
    } else if (topWinner->IsActiveAndEnabled()) {
        topWinner->UpdateView(win.winOrder, win.luckyNumber);
    }
    emit updated();
}

void LotteryWinRewardInfoPanel::OnDisabled() {
    // Clearing the flag as it is read gives at most one callback per enabling; an unset callback
    // is skipped.
    if (std::exchange(_isEnable, false) && onDisable) {
        onDisable();
    }
}

void OpenLotteryRewardInfoPanelHandler::OnCreated() {
    Listen(EventName::Server::WinLottery, &OpenLotteryRewardInfoPanelHandler::OnWinLotteryResponse);
}

void OpenLotteryRewardInfoPanelHandler::OnWinLotteryResponse() {
    const auto& reply = WinLotteryServerService::Response();
    if (reply.IsError() ||
        std::ranges::any_of(_dataList, [&](const auto& queued) { return IsDuplicate(queued, reply.data); })) {
        return;
    }
    _dataList.append(reply.data);
}

void OpenLotteryRewardInfoPanelHandler::OnEnabled() {
    const auto& reply = WinLotteryServerService::Response();
    if (reply.IsError()) {
        return;
    }
    _dataList.append(reply.data);
    CreatePanelIfNull();
    LoadLotteryData();
}

void OpenLotteryRewardInfoPanelHandler::OnDisabled() {
    // Emptied before the panel is hidden, so that the callback this sets off finds no old win to
    // show.
    _dataList.clear();
    if (_panel) {
        SetActive(_panel->Object(), false);
    }
}

void OpenLotteryRewardInfoPanelHandler::CreatePanelIfNull() {
    if (_panel) {
        return;
    }
    QQuickItem* made = Scene::Instantiate(lotteryRewardInfoPanelTemplate, Object(), false);
    _panel = FindComponentBelow<LotteryWinRewardInfoPanel>(made);
    if (!_panel) {
        throw std::logic_error("the template of a win holds no win panel");
    }
    _panel->onDisable = [this] {
        After(delay, &OpenLotteryRewardInfoPanelHandler::OnAnyPooledLotteryRewardInfoPanelDisable);
    };
}

void OpenLotteryRewardInfoPanelHandler::LoadLotteryData() {
    if (_dataList.isEmpty() || (_panel && IsActiveSelf(_panel->Object()) && _panel->IsActiveAndEnabled())) {
        return;
    }
    CreatePanelIfNull();
    ShowFirst();
}

void OpenLotteryRewardInfoPanelHandler::OnAnyPooledLotteryRewardInfoPanelDisable() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // With A and B queued, closing A removes it and shows B; closing B empties the queue and sends
    // the request. If the panel was opened again during the delay, its head stays queued.
    if (!IsActiveSelf(_panel->Object()) && !_dataList.isEmpty()) {
        _dataList.removeFirst();
    }
    if (!_dataList.isEmpty()) {
        ShowFirst();
    } else if (!IsActiveSelf(_panel->Object())) {
        request->SendRequest();
    }
}

void OpenLotteryRewardInfoPanelHandler::ShowFirst() {
    // Needs a panel and at least one queued win. Activation comes first because UpdateView picks
    // the layout by what is active.
    SetActive(_panel->Object(), true);
    _panel->UpdateView(_dataList.first());
}

void WinThePriceDateText::OnEnabled() {
    if (!WinLotteryServerService::Response().IsError()) {
        text->SetText(FormatDate(GameConfig().lottery.GetPreviousLotterySessionDate(), dateFormat));
    }
}

void WinThePriceRankText::OnCreated() {
    // The panel's own win: with several queued, the kept reply is only the latest of them.
    On(panel, &LotteryWinRewardInfoPanel::updated, &WinThePriceRankText::Refresh);
}

void WinThePriceRankText::Refresh() {
    // The rank both picks the text and fills its {0}.
    const int rank = panel->Win().winOrder;
    text->SetText(Format(rankTextFormats[rank], rank));
}

KAVO_REGISTER(JackpotRewardPanel, LotteryWinnerPanel, LotteryWinRewardInfoPanel, OpenLotteryRewardInfoPanelHandler,
              WinThePriceDateText, WinThePriceRankText, EventWhenChangeStageSetter)

} // namespace kavo

#include "moc_WinPopups.cpp"
