/*
 * Fills the leaderboard screens from the season reply, the login reply and the prize rows on the
 * event bus. The components read what is already there when enabled, and most then listen so that
 * a later reply redraws them. Two shared helpers decide whether there is a leaderboard to read and
 * where the player stands on it, which keeps the list, the rank text and the medal in agreement.
 * The refresh button sends the season request again and counts its cool-down on the clock's ticks.
 */
#include "battle/leaderboard/LeaderboardViews.h"

#include "battle/season/GetPvpContestDetailServerService.h"
#include "battle/season/LeaderboardRankReward.h"
#include "core/clock/TimeManager.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {
namespace {

// The slot's name is built on the first call and kept, so the listener and the reader of the prize
// rows use the same one.
const QString& PrizeRowsSlot() {
    static const QString name = EventName::UI::Select<LeaderboardRankReward>();
    return name;
}

/// The season reply, while there is one with a leaderboard to read.
const QList<PvpPlayerInfo>* Leaderboard() {
    const auto& detail = GetPvpContestDetailServerService::Response();
    // The login check matters to the callers too, since finding the player's place needs the id in
    // the login reply.
    if (LoginServerService::IsNotLoggedIn() || detail.IsError() || !detail.data.topAccounts) {
        return nullptr;
    }
    // This points into the reply that the service holds, so read it at once and don't keep it
    // across a new reply.
    return &*detail.data.topAccounts;
}

/// The player's place on it from 1, or 0 when they are not on it.
int MyPlace(const QList<PvpPlayerInfo>& board) {
    const auto row = std::ranges::find(board, LoginServerService::Response().data.id, &PvpPlayerInfo::owner);
    // A match in the first row gives 0 + 1 = 1, which leaves 0 free to mean absent.
    return row == board.end() ? 0 : static_cast<int>(row - board.begin()) + 1;
}

} // namespace

void LeaderboardViewer::OnEnabled() {
    // Listens for the prize rows rather than the season reply, because the cells read those rows
    // while they are drawn.
    ListenWhileEnabled(PrizeRowsSlot(), &LeaderboardViewer::OnLoadLeaderboardPVP);
    OnLoadLeaderboardPVP();
}

void LeaderboardViewer::OnLoadLeaderboardPVP() {
    const QList<PvpPlayerInfo>* board = Leaderboard();
    // Without a leaderboard the list and the notice stay as they were; only a reply with no rows
    // brings up the notice.
    if (!board) {
        return;
    }
    SetActive(noPlayersFoundText, board->isEmpty());
    _dataList.clear();
    // The reply's order is the ranking: index 0 becomes rank 1.
    for (qsizetype i = 0; i < board->size(); ++i) {
        const PvpPlayerInfo& row = board->at(i);
        _dataList.append(
            {row.owner, row.numberPVPGoldChest, static_cast<int>(i) + 1, row.numberPVPSpendTicket, row.nation});
    }
    listScroller->SetCellSize(CellViewSize);
    listScroller->Show<LeaderboardCellView>(leaderboardPvpTemplate, _dataList, &LeaderboardCellView::UpdateView);
}

void LeaderboardPvpRank::UpdateDefault() {
    text->SetText(defaultString);
    SetActive(highRankImage, false);
    highRankImage->SetSprite(defaultSprite);
}

void LeaderboardPvpRank::UpdateView(const LeaderboardPvpData& row) {
    const bool hasMedal = row.rank <= artSet->GetMaxCount();
    SetActive(highRankImage, hasMedal);
    // Both branches set the picture and the text, since a recycled cell still carries those of its
    // previous row.
    highRankImage->SetSprite(hasMedal ? artSet->GetRankIcon(row.rank) : defaultSprite);
    if (hasMedal) {
        text->SetText(defaultString);
    } else {
        Show(row.rank);
    }
}

void LeaderboardCurrentSeasonPvpTicketExpensedText::UpdateView(const LeaderboardPvpData& row) {
    text->SetText(FormatNumber(row.numberSpendPvpTicket, u"N0"));
}

void LeaderboardPvpPebranRewardText::UpdateView(const LeaderboardPvpData& row) {
    const auto prizes = Bus::Data<LeaderboardRankReward>(PrizeRowsSlot());
    // A recycled cell must not keep the prize of the rank that it showed before.
    text->SetText(defaultString);
    // With no prize rows published yet, the loop runs over an empty list and the default text
    // stays.
    for (const Reward& reward : prizes ? prizes->GetRanks() : QList<Reward>()) {
        if (reward.Holds(row.rank)) {
            text->SetText(FormatNumber(reward.pebran, u"N0"));
        }
    }
}

void LeaderboardPlayerRankText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &LeaderboardPlayerRankText::UpdateView);
    UpdateView();
}

void LeaderboardPlayerRankText::UpdateView() {
    if (const QList<PvpPlayerInfo>* board = Leaderboard()) {
        const int place = MyPlace(*board);
        // With topRank at 3, place 0 gives the default, place 3 an empty text and place 4 "4".
        // Without a leaderboard the text is left alone.
        text->SetText(place == 0 ? textDefault : place <= topRank ? QString() : Format(textFormat, place));
    }
}

void LeaderboardMyRankCurrentSeasonImage::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &LeaderboardMyRankCurrentSeasonImage::UpdateView);
    UpdateView();
}

void LeaderboardMyRankCurrentSeasonImage::UpdateView() {
    const QList<PvpPlayerInfo>* board = Leaderboard();
    // A missing leaderboard counts as place 0, so the medal is hidden, whereas the rank text keeps
    // its last value.
    const int place = board ? MyPlace(*board) : 0;
    const bool hasMedal = place >= 1 && place <= artSet->GetMaxCount();
    SetActive(image, hasMedal);
    image->SetSprite(hasMedal ? artSet->GetRankIcon(place) : Sprite(spriteDefault));
}

void LeaderboardGoldChestThisSeasonText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &LeaderboardGoldChestThisSeasonText::UpdateView);
    UpdateView();
}

void LeaderboardGoldChestThisSeasonText::UpdateView() {
    // The count comes from the login reply; the season reply only prompts the redraw.
    text->SetText(LoginServerService::IsLoggedIn()
                      ? Format(textFormat, LoginServerService::Response().data.numberPVPContestGoldChest)
                      : textDefault);
}

void LeaderboardRefreshButton::OnCreated() {
    On(button, &Button::clicked, &LeaderboardRefreshButton::RefreshLeaderboard);
}

void LeaderboardRefreshButton::RefreshLeaderboard() {
    if (LoginServerService::IsNotLoggedIn()) {
        return;
    }
    GetPvpContestDetailServerService::SendRequest();
    // The click has no clock second at hand, so this flag tells the next tick to take its own as
    // the start.
    _isUpdateTimer = true;
    // Registers the tick handler only if no countdown is running; a call during one restarts it
    // without a second registration.
    if (!std::exchange(_isCounting, true)) {
        TimeManager::Instance()->AddEvent(this, &LeaderboardRefreshButton::UpdateTimeCountdown);
    }
}

void LeaderboardRefreshButton::UpdateTimeCountdown(int currentSeconds) {
    if (std::exchange(_isUpdateTimer, false)) {
        _startTimer = _lastSecond = currentSeconds;
        _elapsed = 0;
        image->SetSprite(countdownSprite);
        button->SetInteractable(false);
    }
    // The clock's second wraps at midnight; counting the steps lets the cool-down end across it.
    _elapsed += (currentSeconds - _lastSecond + TimeManager::SECOND_PER_DAY) % TimeManager::SECOND_PER_DAY;
    // With a day of 86400 seconds, a step from 86399 to 0 adds (0 - 86399 + 86400) % 86400 = 1.
    _lastSecond = currentSeconds;
    // The comparison is strict: with a limit of 10 the text runs from "00:10" to "00:00", and the
    // button returns at 11 elapsed seconds.
    if (limitSeconds < _elapsed) {
        image->SetSprite(normalSprite);
        button->SetInteractable(true);
        text->SetText(refreshString);
        _isCounting = false;
        TimeManager::Instance()->RemoveEvent(this, &LeaderboardRefreshButton::UpdateTimeCountdown);
    } else {
        text->SetText(Format("00:{0:00}", limitSeconds - _elapsed));
    }
}

void PvpSelfInfo::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &PvpSelfInfo::UpdateView);
    UpdateView();
}

void PvpSelfInfo::UpdateView() {
    // Taken as a mutable reference because the loop below writes into the service's own reply.
    auto& detail = GetPvpContestDetailServerService::Response();
    if (LoginServerService::IsNotLoggedIn() || detail.IsError()) {
        return;
    }
    // A copy, so the count set on it next does not reach the reply by itself.
    PvpPlayerInfo info = detail.data.MyRewardCurrentSeason();
    info.numberReceivedFreeMaterial = LoginServerService::GetNumberReceivedFreeMaterial();
    if (detail.data.topAccounts) {
        // The player's own row keeps the count, as the leaderboard's other readers expect.
        for (PvpPlayerInfo& row : *detail.data.topAccounts) {
            if (row.owner == LoginServerService::Response().data.id) {
                row.numberReceivedFreeMaterial = info.numberReceivedFreeMaterial;
                break;
            }
        }
    }
    coreView->UpdateView(info);
}

void EarnKeyRewardByPvpBattleText::OnEnabled() {
    const auto& rows = GameConfig().pvp.pvpticket_require_pvpkey_reward;
    // The empty check guards the call to first() below, which needs at least one row.
    const bool known =
        LoginServerService::IsLoggedIn() && !LoadGameConfigServerService::Response().IsError() && !rows.isEmpty();
    text->SetText(known ? Format(textFormat, rows.first().key_reward) : textDefault);
}

KAVO_REGISTER(LeaderboardPvpCoreView, PvpPlayerCoreView, LeaderboardViewer, LeaderboardCellView, LeaderboardPvpRank,
              LeaderboardPvpAddressText, LeaderboardPlayerNationImage, LeaderboardPvpEarnKeyText,
              LeaderboardCurrentSeasonPvpTicketExpensedText, LeaderboardPvpPebranRewardText, LeaderboardPlayerRankText,
              LeaderboardMyRankCurrentSeasonImage, LeaderboardGoldChestThisSeasonText, LeaderboardRefreshButton,
              PvpSelfInfo, PvpPlayerBattleNumberText, PvpPlayerNumberFreeRewardText, EarnKeyRewardByPvpBattleText)

} // namespace kavo

#include "moc_LeaderboardViews.cpp"
