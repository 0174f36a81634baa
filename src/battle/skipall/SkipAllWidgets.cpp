/*
 * Confirms the skipping of all PvE battles and shows what it earned. The confirm panel asks for
 * the hero roster first and sends the skip only once that answer arrives. The skip's reply then
 * reaches the experience updater and the summary through the bus, while the history list reads the
 * cached reply when it is enabled.
 */
#include "battle/skipall/SkipAllWidgets.h"

#include "battle/skipall/SkipAllGameServerService.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"

namespace kavo {

void SkipAllBattleConfirmPanel::OnCreated() {
    On(okButton, &Button::clicked, &SkipAllBattleConfirmPanel::Confirm);
    // The flag covers both requests: a tap sets it, it stays set through the roster answer, and
    // only the skip's event or a disconnect clears it.
    Listen(EventName::Server::SkipAllGame, [this] { _isWaiting = false; });
    // A roster that comes on another link, after another login, is no answer to this question.
    Listen(EventName::Server::Disconnect, [this] {
        _rosterAnswer.Cancel();
        _isWaiting = false;
    });
}

void SkipAllBattleConfirmPanel::Confirm() {
    // A second tap before the skip is answered must not skip twice.
    if (std::exchange(_isWaiting, true)) {
        return;
    }
    // Subscribed before the request is sent, so the answer cannot slip past. It fires once, so a
    // later roster refresh does not start another skip.
    _rosterAnswer =
        Bus::SubscribeOnce(EventName::Server::GetListHero, this, [] { SkipAllGameServerService::SendRequest(); });
    GetHeroListServerService::SendRequest(GameMode::PVE);
}

void HeroMainExpUpdater::OnCreated() {
    Listen(EventName::Server::SkipAllGame, &HeroMainExpUpdater::UpdateHeroExp);
}

bool HeroMainExpUpdater::IsSkipAllGameFail() {
    return SkipAllGameServerService::Response().IsError();
}

int HeroMainExpUpdater::GetSkipAllGameTotalExp() {
    if (IsSkipAllGameFail()) {
        return 0;
    }
    int total = 0;
    for (const SkipAllGameResponse& row : SkipAllGameServerService::Data()) {
        // Stops at the limit of int where a plain sum over many rows would overflow.
        total = SaturatingAdd(total, row.rewardExp);
    }
    return total;
}

void HeroMainExpUpdater::UpdateHeroExp() {
    if (IsSkipAllGameFail()) {
        return;
    }
    // The whole total goes to the main hero alone. The hero here is a copy, so the roster changes
    // only through ModifyHero, and with no main hero nothing happens.
    if (std::optional<HeroResponse> hero = HeroResponseUtils::GetMainHero(Roster().HeroResponses())) {
        Roster().ModifyHero(HeroResponseUtils::AddFakeExp(*hero, GetSkipAllGameTotalExp()));
    }
}

// Counts, experience and fragments come from the rows, but the three token totals come from the
// service's cached reply. The rows must therefore be that reply's, as UpdateView passes them, or
// the report mixes two results.
ReportResult SkipAllGameReporter::TotalSkipAllGameResult(const QList<SkipAllGameResponse>& rows) {
    ReportResult result;
    result.totalBattle = static_cast<int>(rows.size());
    for (const SkipAllGameResponse& row : rows) {
        // The conditional picks the counter itself, so each row raises exactly one and victories
        // plus losses equal totalBattle.
        ++(row.isWin ? result.totalVictory : result.totalLose);
        result.totalExp = SaturatingAdd(result.totalExp, row.rewardExp);
        if (!row.rewardFragment) {
            continue;
        }
        // Fragments of one type share an entry, in order of first appearance. Rows of types A, B
        // and A with numbers 2, 1 and 3 leave two entries, and the third row adds its 3 to A's.
        const auto same =
            std::ranges::find(result.totalFragmentItems, row.rewardFragment->type, &FragmentItemInfo::type);
        if (same == result.totalFragmentItems.end()) {
            result.totalFragmentItems.append(FragmentItemInfo(*row.rewardFragment));
        } else {
            same->count = SaturatingAdd(same->count, row.rewardFragment->number);
        }
    }
    result.totalVeKo = SkipAllGameServerService::GetTotalTokenReward(MoneyType::VeKo);
    result.totalPebran = SkipAllGameServerService::GetTotalTokenReward(MoneyType::Pebran);
    result.rewardNumberPvpTicket = SkipAllGameServerService::GetTotalTokenReward(MoneyType::PvpTicket);
    return result;
}

// Draws at once after subscribing, because a reply that came while the view was disabled is not
// announced again.
void SkipAllGameReporter::OnEnabled() {
    ListenWhileEnabled(EventName::Server::SkipAllGame, &SkipAllGameReporter::UpdateView);
    UpdateView();
}

void SkipAllGameReporter::UpdateView() {
    // With no data the texts stay as they are; they are not set to zero.
    if (!SkipAllGameServerService::Response().hasData) {
        return;
    }
    const ReportResult report = TotalSkipAllGameResult(SkipAllGameServerService::Data());
    totalBattlesText->SetText(QString::number(report.totalBattle));
    totalVictoryText->SetText(QString::number(report.totalVictory));
    totalLoseText->SetText(QString::number(report.totalLose));
    totalExpText->SetText(QString::number(report.totalExp));
    totalVeKoText->SetText(FormatNumber(report.totalVeKo, u"N0"));
    totalTicketText->SetText(FormatNumber(report.rewardNumberPvpTicket, u"N0"));
    // Tickets already have their own text above, and the 0 keeps the panel from adding a cell for
    // them.
    itemFragmentRewardPanel->LoadData(report.totalFragmentItems, 0);
}

void SkipAllItemFragmentRewardPanel::LoadData(const QList<FragmentItemInfo>& fragments, int numberPvpTicket) {
    // The cell callback reads both members through this, so they must be set before Show and agree
    // with the count given to it.
    _fragmentItems = fragments;
    _rewardNumberPVPTicket = numberPvpTicket;
    // A ticket number other than 0 takes one more cell after the fragments: 3 fragments and 2
    // tickets make 4 cells, and index 3, being past the fragments, shows the tickets.
    const qsizetype count = _fragmentItems.size() + (_rewardNumberPVPTicket != 0 ? 1 : 0);
    list->SetCellSize(CellSize);
    list->Show({count,
                [this](QQuickItem* cell, qsizetype index) {
                    auto* view = FindComponentBelow<FragmentItemCellView>(cell);
                    if (!view) {
                        throw std::logic_error("the fragment cell lacks its FragmentItemCellView");
                    }
                    if (index < _fragmentItems.size()) {
                        view->UpdateView(_fragmentItems[index]);
                    } else {
                        view->UpdateView(_rewardNumberPVPTicket);
                    }
                },
                [this](qsizetype) { return fragmentItemCellView; }});
}

void SkipGameTokenReward::UpdateView(int number) {
    // Zero hides both parts, which is how SkipGameRewardItem blanks this view; the hidden text
    // keeps its old string.
    SetActive(text, number > 0);
    SetActive(icon, number > 0);
    if (number > 0) {
        text->SetText(FormatNumber(number, u"N0"));
    }
}

void SkipGameScoreView::UpdateView(const SkipAllGameResponse& row) {
    damageText->SetText(QString::number(row.totalAtkDamageScore));
    lastHitText->SetText(QString::number(row.lastHitScore));
    // One operand is widened first so that the sum is made in 64 bits: 2,000,000,000 and
    // 1,000,000,000 show as 3,000,000,000.
    totalText->SetText(QString::number(qint64{row.totalAtkDamageScore} + row.lastHitScore));
}

void SkipGameRewardItem::UpdateView(RewardItemType type, int number, const FragmentItemInfo& fragment) {
    // All four views are reset before one is filled, or a reused cell would still show the reward
    // of its earlier row. The number is ignored for a fragment, and the fragment for every other
    // type.
    totalVeKot->UpdateView(0);
    totalPebran->UpdateView(0);
    fragmentItemCoreView->UpdateDefault();
    pvpTicketCoreView->UpdateDefault();
    switch (type) {
    case RewardItemType::VeKo:
        totalVeKot->UpdateView(number);
        break;
    case RewardItemType::Pebran:
        totalPebran->UpdateView(number);
        break;
    case RewardItemType::Fragment:
        fragmentItemCoreView->UpdateView(fragment);
        break;
    case RewardItemType::PvpTicket:
        pvpTicketCoreView->UpdateView({number});
        break;
    case RewardItemType::None:
        break;
    }
}

void SkipGameRewardItem::UpdateView(const SkipAllGameResponse& row) {
    // A cell shows one reward, and the order of these tests decides which. A row with 50 Pebran
    // and a fragment shows the 50 Pebran, while the report's totals count both.
    if (row.rewardVeKoToken > 0) {
        UpdateView(RewardItemType::VeKo, row.rewardVeKoToken, {});
    } else if (row.rewardPebranToken > 0) {
        UpdateView(RewardItemType::Pebran, row.rewardPebranToken, {});
    } else if (row.rewardFragment) {
        UpdateView(RewardItemType::Fragment, 0, FragmentItemInfo(*row.rewardFragment));
    } else if (row.rewardNumberPvpTicket > 0) {
        UpdateView(RewardItemType::PvpTicket, row.rewardNumberPvpTicket, {});
    } else {
        UpdateView(RewardItemType::None, 0, {});
    }
}

void SkipAllGameHistoryCellView::UpdateView(const SkipAllGameResponse& row) {
    medal->SetSprite(resultSprite->Of(row.isWin));
    resultBattleText->SetText(resultString->Of(row.isWin));
    expRewardText->SetText(QString::number(row.rewardExp));
    score->UpdateView(row);
    item->UpdateView(row);
}

void SkipAllGameStatisticsView::OnEnabled() {
    // After a refusal the list keeps the rows it had.
    if (SkipAllGameServerService::Response().IsError()) {
        return;
    }
    // Taken anew at each enabling. The view listens to no event, so a reply that comes while it is
    // open appears the next time it is enabled.
    _statisticResponses = SkipAllGameServerService::Data();
    list->SetCellSize(CellSize);
    list->Show<SkipAllGameHistoryCellView>(
        skipAllGameHistoryTemplate, _statisticResponses,
        qOverload<const SkipAllGameResponse&>(&SkipAllGameHistoryCellView::UpdateView));
}

KAVO_REGISTER(RewardItemType, OpenSkipAllBattleConfirmButton, SkipAllBattleConfirmPanel, HeroMainExpUpdater,
              SkipAllItemFragmentRewardPanel, SkipAllGameReporter, SkipGameTokenReward, SkipGameScoreView,
              SkipGameRewardItem, SkipGameResultPair, SkipAllGameHistoryCellView, SkipAllGameStatisticsView)

} // namespace kavo

#include "moc_SkipAllWidgets.cpp"
