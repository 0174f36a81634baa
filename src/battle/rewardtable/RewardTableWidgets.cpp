/*
 * Fills the tables that set both sides of a battle next to each other: the cards they played,
 * their scores, and their chests or the reason for having none. The widgets redraw on EndGame, the
 * card history after the configured delay, and read the shared replies of the start and end
 * services each time. Only the card history keeps what it derives, as one list for each side, so
 * that turning a page needs no reply. A side is named by Owner, and the services' data turns that
 * into a row.
 */
#include "battle/rewardtable/RewardTableWidgets.h"

#include "battle/cards/CardWidgets.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/StartGameServerService.h"
#include "heroes/art/HeroArtSets.h"
#include "heroes/art/HeroIconGenerator.h"
#include "heroes/art/KavoGameResources.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/record/HeroResponseUtils.h"
#include "login/account/LoginServerService.h"

namespace kavo {
namespace {

/// The result screens read rows 0 and 1 of a result, which a faulty one may lack.
bool HasTwoRows() {
    const auto& reply = EndGameServerService::Response();
    return !reply.IsError() && reply.data.player.size() >= 2;
}

} // namespace

QList<int> SelectCardsHistoryUtils::GetStandardSetCards() {
    QList<int> cards;
    // Both bounds belong to the set, and the cards come in ascending order, which later orders the
    // unplayed ones.
    for (int card = SelectCardHistory::MinCardIndex; card <= SelectCardHistory::MaxCardIndex; ++card) {
        cards.append(card);
    }
    return cards;
}

// Played cards come first in the order of play, then the rest in ascending order. In a set of 1 to
// 4, playing 3 and then 1 gives 3 and 1 as selected, then 2 and 4 as not selected. A card played
// twice is entered twice, which makes the list longer than the set.
QList<SelectCardHistory> SelectCardsHistoryUtils::ConvertToSet10Cards(const QList<int>& played) {
    QList<int> left = GetStandardSetCards();
    QList<SelectCardHistory> history;
    for (const int card : played) {
        history.append({card, true});
        left.removeOne(card);
    }
    for (const int card : left) {
        history.append({card, false});
    }
    return history;
}

void HistoryCardView::UpdateView(const SelectCardHistory& entry) {
    card->SetSprite(cardIndexConfig->GetCardSprite(entry.index));
    card->SetColor(entry.isSelected ? cardViewConfig->selectedColor : cardViewConfig->unSelectedColor);
    if (numberText) {
        numberText->SetText(QString::number(entry.index));
        numberText->SetColor(entry.isSelected ? Qt::white : cardViewConfig->unSelectedColor);
    }
}

void SelectedCardsHistoryPresenterMember::InstantiateCard(QQmlComponent* cardTemplate) {
    QQuickItem* made = Scene::Instantiate(cardTemplate, contentParent);
    auto* view = FindComponentBelow<HistoryCardView>(made);
    if (!view) {
        throw std::logic_error("the history card lacks its HistoryCardView");
    }
    // The place in this list is the slot number that ShowCard and SetActiveCard use without a
    // range check, so a slot exists only after its card has been made here.
    SelectedCardImages.append(view);
}

void SelectedCardsHistoryPresenterMember::ShowCard(qsizetype slot, const SelectCardHistory& entry) {
    SelectedCardImages[slot]->UpdateView(entry);
    SetActiveCard(slot, true);
}

void SelectedCardsHistoryPresenterMember::SetActiveCard(qsizetype slot, bool active) {
    SetActive(SelectedCardImages[slot]->Object(), active);
}

// Makes one page of cards for each side, once. ViewPage refills these same cards and makes no new
// ones, so numberSlotInPage must not grow afterwards.
void SelectedCardsHistoryPresenter::OnCreated() {
    for (SelectedCardsHistoryPresenterMember* member : {selfPresenter, opponentPresenter}) {
        for (int slot = 0; slot < numberSlotInPage; ++slot) {
            member->InstantiateCard(selectedCardImageTemplate);
        }
    }
    // The buttons may ask for a page outside the range, as ViewPage limits it.
    On(nextPageButton, &Control::clicked, [this] { ViewPage(_numberPageViewing + 1); });
    On(previousPageButton, &Control::clicked, [this] { ViewPage(_numberPageViewing - 1); });
    Listen(EventName::Server::EndGame, [this] { After(EndGameServerService::DelayConfig(), [this] { OnEndGame(); }); });
}

void SelectedCardsHistoryPresenter::OnEndGame() {
    if (!HasTwoRows()) {
        return;
    }
    const bool opponentLeft = EndGameServerService::Data().IsOpinionQuitPvp();
    // Set both ways, because an ordinary result has to undo the hiding that an earlier quit
    // brought.
    SetActive(Object(), !opponentLeft);
    if (opponentLeft) {
        return;
    }
    const EndGameClientData result = EndGameServerService::GetClientData();
    // Both lists must be in place before the first page is viewed, since ViewPage counts its pages
    // and fills its slots from them.
    selfPresenter->selectCardHistoryList =
        SelectCardsHistoryUtils::ConvertToSet10Cards(result.GetSelfInfo().historySelectedCards);
    opponentPresenter->selectCardHistoryList =
        SelectCardsHistoryUtils::ConvertToSet10Cards(result.GetOpponentInfo().historySelectedCards);
    ViewFirstPage();
}

void SelectedCardsHistoryPresenter::ViewPage(int page) {
    const qsizetype entries = selfPresenter->selectCardHistoryList.size();
    // Rounds up, so a part-filled last page counts: 10 entries at 4 a page give (10 + 3) / 4 = 3
    // pages, numbered 0 to 2. The max keeps a page size of 0 from dividing by zero.
    const int pages = static_cast<int>((entries + numberSlotInPage - 1) / std::max(numberSlotInPage, 1));
    nextPageButton->SetInteractable(true);
    previousPageButton->SetInteractable(true);
    // This test and the next can both hold: with a single page, page 0 is first and last, and both
    // buttons go dead. With 3 pages, a request for page 5 ends on page 2. An empty list gives page
    // 0.
    if (page <= 0) {
        _numberPageViewing = 0;
        previousPageButton->SetInteractable(false);
    }
    if (page >= pages - 1) {
        _numberPageViewing = std::max(pages - 1, 0);
        nextPageButton->SetInteractable(false);
    }
    if (page > 0 && page < pages - 1) {
        _numberPageViewing = page;
    }
    for (SelectedCardsHistoryPresenterMember* member : {selfPresenter, opponentPresenter}) {
        for (int slot = 0; slot < numberSlotInPage; ++slot) {
            const qsizetype index = qsizetype{_numberPageViewing} * numberSlotInPage + slot;
            // Slots past the end of the list are hidden, or they would still show cards of the
            // page before. With 10 entries at 4 a page, page 2 shows entries 8 and 9 and hides its
            // last two slots.
            if (index < member->selectCardHistoryList.size()) {
                member->ShowCard(slot, member->selectCardHistoryList[index]);
            } else {
                member->SetActiveCard(slot, false);
            }
        }
    }
}

void PvpPlayerRewardStatisticalTable::UpdateView(const EndGameResponse::PlayerInfo& row, Owner owner) {
    damageText->SetText(Format(scoreFormat, row.totalAtkDamageScore));
    lastHitText->SetText(Format(scoreFormat, row.lastHitScore));
    totalText->SetText(Format(scoreFormat, row.TotalScore()));
    // The team power comes from the start of the battle, not its end. If that reply is an error,
    // the label keeps its former text.
    if (!StartGameServerService::Response().IsError()) {
        teamPowerText->SetText(Format(scoreFormat, StartGameServerService::Data().GetPlayerInfo(owner).heroTeamPower));
    }
    titleOfOwner->SetText(titleOfOwners[owner]);
    heroVisual->UpdateView(row.MainHero());
    const auto& end = EndGameServerService::Response();
    const QualityChest quality = end.IsError() ? QualityChest::None : end.data.PvpChest(row);
    // One chest a battle, as the summary counts it.
    pvpKeyCoreView->UpdateView(PvpChest{.quantity = quality == QualityChest::None ? 0 : 1, .qualityChest = quality});
}

EndGameResponse::PlayerInfo PvpBattleRewardStatisticalTable::GetPlayerInfo(Owner owner) {
    const auto& end = EndGameServerService::Response();
    // A refused result gives an empty row, so callers can draw without a check of their own.
    // PvPPlayerReward relies on this too.
    return end.IsError() ? EndGameResponse::PlayerInfo() : end.data.GetPlayerInfo(owner);
}

void PvpBattleRewardStatisticalTable::OnCreated() {
    Listen(EventName::Server::EndGame, &PvpBattleRewardStatisticalTable::Reload);
}

void PvpBattleRewardStatisticalTable::OnEnabled() {
    Reload();
}

void PvpBattleRewardStatisticalTable::Reload() {
    // A result may come while the table is hidden. It is skipped then, and OnEnabled loads it when
    // the table is shown.
    if (LoginServerService::IsNotLoggedIn() || !IsActiveAndEnabled()) {
        return;
    }
    scroller->SetCellSize(CellSize);
    // The scroller is given only the owners; a cell fetches its row from the current reply when it
    // is updated.
    scroller->Show<PvpPlayerRewardStatisticalTable>(
        cellViewTemplate, _players,
        [](PvpPlayerRewardStatisticalTable& cell, Owner owner) { cell.UpdateView(GetPlayerInfo(owner), owner); });
}

EndGameResponse::PlayerInfo PvPPlayerReward::GetPlayerInfo() const {
    return PvpBattleRewardStatisticalTable::GetPlayerInfo(owner);
}

void PvPPlayerReward::OnCreated() {
    Listen(EventName::Server::EndGame, &PvPPlayerReward::UpdateView);
}

void PvPPlayerReward::UpdateView() {
    const EndGameResponse::PlayerInfo row = GetPlayerInfo();
    damageText->SetText(Format(scoreFormat, row.totalAtkDamageScore));
    lastHitText->SetText(Format(scoreFormat, row.lastHitScore));
    totalText->SetText(Format(scoreFormat, row.TotalScore()));
    const auto& end = EndGameServerService::Response();
    const bool hasChest = !end.IsError() && (end.data.HaveDropPebran(owner) || end.data.HaveDropItemFragment(owner));
    SetActive(countText, hasChest);
    SetActive(chestImage, hasChest);
    countText->SetText(QString::number(Simple));
    const bool selfHasGold = EndGameServerService::IsGoldChest() || (!end.IsError() && end.data.IsOpinionQuitPvp());
    // The two sides always get different chests. If selfHasGold is true, the player's side
    // compares equal and gets gold, the opponent's does not and gets silver; if it is false, the
    // two swap. An opponent who quit leaves the gold to the player.
    chestImage->SetSprite((owner == Owner::Self) == selfHasGold ? goldChest : silverChest);
    const qint64 mainHero = HeroResponseUtils::GetID(row.MainHero());
    avatarBackGround->SetSprite(artSet->GetSprite(HeroResponseUtils::GetElement(mainHero)));
    avatar->SetSprite(KavoGameResources::Instance()->HeroIcon().GetIcon(mainHero));
    teamPower->SetText(Format(powerFormat, StartGameServerService::Data().GetPlayerInfo(owner).heroTeamPower));
}

void PvpRewardCaseContent::OnCreated() {
    Listen(EventName::Server::EndGame, &PvpRewardCaseContent::UpdateView);
}

void PvpRewardCaseContent::OnEnabled() {
    // Catches up on a result that came before the first enabling; after one successful update,
    // EndGame alone changes the text.
    if (!_isFirstLoaded) {
        UpdateView();
    }
}

void PvpRewardCaseContent::UpdateView() {
    const auto room = Bus::Data<int>(EventName::Client::Battle::PvpRoom);
    const auto& end = EndGameServerService::Response();
    if (!room || end.IsError()) {
        return;
    }
    const bool hasReward = end.data.HaveDropPebran(owner) || end.data.HaveDropItemFragment(owner);
    // Only the free room has a limit of rewards.
    const bool isOutOfLimit =
        *room == 0 && ((owner == Owner::Self && LoginServerService::GetNumberReceivedFreeMaterial() <= 0) ||
                       (owner == Owner::Opponent && !hasReward));
    // Comes before the limit, since an opponent who quit the free room without a reward fits both
    // cases and should be told of as disconnected.
    if (end.data.IsOpinionQuitPvp() && owner == Owner::Opponent) {
        text->SetText(disconnect);
    } else if (isOutOfLimit) {
        text->SetText(outOfLimitFreeReward);
    } else {
        text->SetText(defaultString);
    }
    _isFirstLoaded = true;
}

void ActiveByPvPCaseSetter::OnCreated() {
    Listen(EventName::Server::EndGame, &ActiveByPvPCaseSetter::UpdateView);
}

void ActiveByPvPCaseSetter::UpdateView() {
    const auto& end = EndGameServerService::Response();
    if (LoginServerService::IsNotLoggedIn() || end.IsError()) {
        return;
    }
    const bool hasReward = end.data.HaveDropPebran(owner) || end.data.HaveDropItemFragment(owner);
    // With isEnable true the target shows when this side was rewarded, with false when it was not,
    // so two setters can switch between a reward and its replacement.
    SetActive(target, hasReward == isEnable);
}

KAVO_REGISTER(HistoryCardViewConfig, HistoryCardView, SelectedCardsHistoryPresenterMember,
              SelectedCardsHistoryPresenter, PvpPlayerRewardStatisticalTable, PvpBattleRewardStatisticalTable,
              PvPPlayerReward, PvpRewardCaseContent, ActiveByPvPCaseSetter)

} // namespace kavo

#include "moc_RewardTableWidgets.cpp"
