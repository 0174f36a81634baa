/*
 * Lets the player choose a PvP room and start a battle of either mode. Choosing a room puts its
 * ticket fee on the bus, where the fight button compares it with the balance and the PvP request
 * takes it up. Both start buttons hold a flag against repeated taps until one of the shared battle
 * answers lowers it. Apart from them, a handler follows the search through the server's events,
 * shows toasts and calls the search off when the main hero is no longer the same.
 */
#include "battle/arena/ArenaWidgets.h"

#include "battle/season/LeaderboardRankReward.h"
#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "core/events/ScreenRequest.h"
#include "engine/text/Format.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "login/account/LoginServerService.h"
#include "net/link/WebSocketController.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

namespace Battle = EventName::Client::Battle;

int Tickets() {
    return NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket);
}

/// An answer to a request for a battle, or the end of the link: either way the request is over.
const QStringList& BattleAnswers() {
    // PlayPve is listed only by its error: a granted request keeps the button locked until another
    // of these events, such as StartGame, arrives.
    static const QStringList answers{EventName::Server::PlayPvp,       EventName::Server::StartGame,
                                     EventName::Server::CancelPlayPvp, EventName::Server::PlayPve + "_ERROR",
                                     EventName::Server::Disconnect,    EventName::Server::Stopped,
                                     EventName::Server::Connect,       EventName::Client::WaitTimedOut};
    return answers;
}

} // namespace

void SelectRoomPanel::OnCreated() {
    On(nextRoomButton, &Button::clicked, &SelectRoomPanel::SelectNextRoom);
    On(backRoomButton, &Button::clicked, &SelectRoomPanel::SelectBackRoom);
    // Announced at creation, so that the bus holds a fee before an arrow is tapped.
    SelectRoom(roomDefault);
}

// Takes the fee, not the place in the list. A fee that is not listed is still announced and kept;
// its indexOf of -1 is raised to 0, so the first room's picture goes with it.
void SelectRoomPanel::SelectRoom(int ticketRoom) {
    Bus::Emit(Battle::PvpRoom, ticketRoom);
    _currentRoom = ticketRoom;
    roomNameText->SetText(roomNames[ticketRoom]);
    emit roomShown(static_cast<int>(std::max<qsizetype>(ticketBasedRooms.indexOf(ticketRoom), 0)));
}

void SelectRoomPanel::SelectNextRoom() {
    if (ticketBasedRooms.isEmpty()) {
        return;
    }
    // With rooms 1, 5 and 10, going on from 10 gives 2 + 1 = 3, past the end, and so room 1. An
    // unlisted room gives -1 + 1 = 0, also the first.
    const qsizetype next = ticketBasedRooms.indexOf(_currentRoom) + 1;
    SelectRoom(next >= ticketBasedRooms.size() ? ticketBasedRooms.first() : ticketBasedRooms[next]);
}

void SelectRoomPanel::SelectBackRoom() {
    if (ticketBasedRooms.isEmpty()) {
        return;
    }
    // Below 1 are both the first room (0) and an unlisted one (-1); either goes round to the last.
    const qsizetype current = ticketBasedRooms.indexOf(_currentRoom);
    SelectRoom(current < 1 ? ticketBasedRooms.last() : ticketBasedRooms[current - 1]);
}

void FightButtonEnableByPvpTicketBalance::OnCreated() {
    // A button set in the scene takes precedence over the one on this object.
    if (!button) {
        button = Own<Button>();
    }
}

// Refreshes at once, then on changes of the inventory, the season or the room. All three go
// through the season's check, so that new tickets cannot open the button while fights are closed.
void FightButtonEnableByPvpTicketBalance::OnEnabled() {
    UpdateViewByTimeLimit();
    for (const QString& event :
         {EventName::Inventory::Change, EventName::UI::Select<EnablePvpFight>(), Battle::PvpRoom}) {
        ListenWhileEnabled(event, &FightButtonEnableByPvpTicketBalance::UpdateViewByTimeLimit);
    }
}

// Runs only once the season is known to be open. Without a chosen room the button is closed; a
// balance equal to the fee is enough, so 5 tickets open a room of 5. The login is tested before
// the player's inventory is read.
void FightButtonEnableByPvpTicketBalance::UpdateView() {
    const auto room = Bus::Data<int>(Battle::PvpRoom);
    EnableButton(room && !NetworkService::IsNotLogged() && Tickets() >= *room);
}

void FightButtonEnableByPvpTicketBalance::UpdateViewByTimeLimit() {
    // Until the season is known, fights are closed.
    const auto fights = Bus::Data<EnablePvpFight>(EventName::UI::Select<EnablePvpFight>());
    const bool isOpen = fights && fights->enable;
    // This may be taken back within the same call: in an open season with 3 tickets and a fee of
    // 5, UpdateView closes the button again.
    EnableButton(isOpen);
    if (isOpen) {
        UpdateView();
    }
}

void FightButtonEnableByPvpTicketBalance::EnableButton(bool enable) {
    button->SetInteractable(enable);
    if (!animatedGraphic) {
        return;
    }
    animatedGraphic->SetColor(enable ? enableColor : unEnableColor);
    // The rig is optional, and a graphic without one only changes colour. A time scale of 0 holds
    // the pose where it is.
    if (Rig* rig = FindComponent<Rig>(animatedGraphic)) {
        rig->SetTimeScale(0, enable ? 1 : 0);
    }
}

void PlayPvPButton::OnCreated() {
    On(Own<Button>(), &Button::clicked, &PlayPvPButton::UpdateListHero);
    for (const QString& answer : BattleAnswers()) {
        Listen(answer, [this] { _isAsking = false; });
    }
}

// The flag goes up at the tap, before the team is asked for, so it covers both the loading of the
// list and the search that follows.
void PlayPvPButton::UpdateListHero() {
    if (std::exchange(_isAsking, true)) {
        return;
    }
    Roster().SendRequest(GameMode::PVP);
    // Subscribed once per accepted tap, so one tap sends at most one search however many hero
    // lists come later.
    Bus::SubscribeOnce(EventName::Server::GetListHero, this, [this] { SendFightPvpRequest(); });
}

void PlayPvPButton::SendFightPvpRequest() {
    // No room on the bus, or a negative one, is sent as 0.
    PlayPvpServerService::SendRequest(std::max(Bus::DataOr(Battle::PvpRoom, 0), 0));
}

void PlayPveButton::OnCreated() {
    if (!button) {
        button = Own<Button>();
    }
    On(button, &Button::clicked, &PlayPveButton::SendRequestPlayerPve);
    for (const QString& answer : BattleAnswers()) {
        Listen(answer, [this] { _isAsking = false; });
    }
}

void PlayPveButton::SendRequestPlayerPve() {
    if (!std::exchange(_isAsking, true)) {
        PlayPveServerService::SendRequest();
    }
}

void PlayerGoldChestText::OnEnabled() {
    Refresh();
    ListenWhileEnabled(EventName::Client::EventPvpKeyUpdate, &PlayerGoldChestText::Refresh);
}

// The number is read from the login's reply, not from the event, so that reply must be updated
// before the event is raised for the new number to show.
void PlayerGoldChestText::Refresh() {
    text->SetText(NetworkService::IsNotLogged()
                      ? defaultValue
                      : Format(formatValue, LoginServerService::Response().data.numberPVPContestGoldChest));
}

void HideWhenArenaResponse::OnCreated() {
    Listen(EventName::Server::PlayPvp, [this] {
        // A refused search leaves the object in view, so the player can try again.
        if (!PlayPvpServerService::Response().IsError()) {
            SetActive(Object(), false);
        }
    });
}

void PvpErrorHandler::OnCreated() {
    Listen(EventName::Server::CancelGame, &PvpErrorHandler::OnCancelGame);
    Listen(EventName::Server::CancelPlayPvp, &PvpErrorHandler::OnCancelPlayPvp);
    Listen(EventName::Server::HeroHasChanged, &PvpErrorHandler::OnHeroHasChanged);
    Listen(EventName::Server::GetListHero, &PvpErrorHandler::OnUpdateHeroList);
    // Only a running search is called off: one that was found, refused, called off or lost with the link is not.
    Listen(EventName::Server::StartGame, [this] { _isSearching = false; });
    Listen(EventName::Server::CancelGame, [this] { _isSearching = false; });
    // The reply decides both ways: a granted one begins the search, a refused one ends it.
    Listen(EventName::Server::PlayPvp, [this] { _isSearching = !PlayPvpServerService::Response().IsError(); });
    Listen(EventName::Server::CancelPlayPvp, [this] { _isSearching = false; });
    Listen(EventName::Client::PlayerChanged, [this] { _isSearching = false; });
    Listen(EventName::Server::Stopped, [this] { _isSearching = false; });
    Listen(Battle::NextPvpBattleByTicketError, &PvpErrorHandler::NextPvpBattleByTicketError);
    Listen(Battle::NextPvpBattleInTimeLimitError, [this] {
        // This toast has no level of its own and shares that of the missing tickets.
        ToastData{nextPvpBattleInTimeLimit, nextPvpBattleByTicketToastLevel}.Show();
    });
}

void PvpErrorHandler::OnCancelGame() const {
    const auto mode = Bus::Data<BattleMode>(Battle::BattleMode);
    // Says nothing while the mode is unknown or when the battle was against the bot.
    if (mode && *mode != BattleMode::PvE) {
        ToastData{competitorOutBattle, competitorOutBattleToastLevel}.Show();
    }
}

void PvpErrorHandler::OnCancelPlayPvp() const {
    const auto& reply = CancelPlayPvpServerService::Response();
    // The reply's info only decides whether there is something to tell; the words shown are the
    // scene's.
    if (!reply.IsError() && !reply.data.info.isEmpty()) {
        ToastData{noMatchingCompetitorError, noMatchingCompetitorErrorToastLevel}.Show();
    }
}

// Only notes the main hero as it was and leaves the judgement to the next hero list. With no
// battle heroes on the bus, 0 is noted.
void PvpErrorHandler::OnHeroHasChanged() {
    if (!_isSearching) {
        return;
    }
    _mainHeroWhenChanged = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes).value(0);
    _isWaitingForList = true;
}

void PvpErrorHandler::OnUpdateHeroList() {
    // Lowers the flag as it reads it, so just the first list after a change is judged.
    if (!std::exchange(_isWaitingForList, false)) {
        return;
    }
    const auto main = HeroResponseUtils::GetMainHero(Roster().HeroResponses());
    const qint64 mainId = main ? HeroResponseUtils::GetID(*main) : 0;
    // If 42 was noted and the list still has 42 as main hero, the search goes on; 57 ends it. An
    // id of 0 means no main hero and never counts as unchanged, even when 0 was noted. The search
    // is tested again because it may have ended while the list was on its way.
    if ((mainId == _mainHeroWhenChanged && mainId != 0) || !_isSearching) {
        return;
    }
    CancelPlayPvpServerService::SendRequest();
    WebSocketController::SendFakeReceivedMessage(heroHasChanged);
}

void PvpErrorHandler::NextPvpBattleByTicketError() {
    // The older request names the PvP information; the requests of the scene take the player there.
    Bus::Emit(EventName::UI::RequestScreen,
              KEvent::ScreenRequest{KEvent::ScreenAction::Open, ScreenID::PvPInfoPopup, {}});
    UIRequestExtension::SendRequest(nextPvpBattleByTicketRequests);
    Bus::Emit(Battle::BattleMode, BattleMode::PvP);
    // Delayed so that the toast follows the screens requested above instead of coming together
    // with them.
    After(ScreenOpenDelay, [this] { ToastData{nextPvpBattleByTicket, nextPvpBattleByTicketToastLevel}.Show(); });
}

KAVO_REGISTER(ChooseBattleModePopupController, SelectRoomPanel, FightButtonEnableByPvpTicketBalance, PlayPvPButton,
              PlayPveButton, PlayerGoldChestText, HideWhenArenaResponse, PvpErrorHandler)

} // namespace kavo

#include "moc_ArenaWidgets.cpp"
