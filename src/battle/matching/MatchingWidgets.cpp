/*
 * Server events on the bus drive the matching window, and the handlers mostly read the matching
 * service's cached response instead of an event payload. PlayPvp starts the timer and the
 * decorations and clears the opponent's card, CancelPlayPvp undoes the search, and StartGame fills
 * the opponent's card and begins the delayed close. Several components also read the cached
 * PlayPvp reply when they are created or enabled, since the event may have passed before they
 * listened. Closing goes through UI requests, not by hiding the window directly.
 */
#include "battle/matching/MatchingWidgets.h"

#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "battle/services/StartGameServerService.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/team/TeamServices.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "ui/motion/Rotate.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {
namespace {

bool IsSearching() {
    return LoginServerService::IsLoggedIn() && !PlayPvpServerService::Response().IsError();
}

} // namespace

void MatchPlayerInfoViewer::ResetViewDefault() {
    heroAvatar->UpdateDefault();
    playerAddressText->SetText({});
    powerHeroTeamText->SetText({});
    // powerHeroTeam is optional; without it the label itself is hidden. ShowPower makes the same
    // choice, so what is hidden here is what it shows again.
    SetActive(powerHeroTeam ? powerHeroTeam : powerHeroTeamText, false);
}

void MatchPlayerInfoViewer::UpdateView(const HeroIds& selectedHeroIds, const QString& playerAddress,
                                       int heroTeamPower) {
    ShowHero(selectedHeroIds, playerAddress);
    ShowPower(heroTeamPower);
}

void MatchPlayerInfoViewer::UpdateView(const HeroIds& selectedHeroIds, const QString& playerAddress) {
    ShowHero(selectedHeroIds, playerAddress);
    // Subscribed before the request is sent, so that even an immediate reply is heard. Until then
    // the power part keeps its earlier state.
    Bus::SubscribeOnce(EventName::Server::CalculateHeroTeamPower, this,
                       [this] { ShowPower(CalculateHeroTeamPowerServerService::Result()); });
    CalculateHeroTeamPowerServerService::SendRequest(selectedHeroIds, GameMode::PVE);
}

void MatchPlayerInfoViewer::ShowPower(int heroTeamPower) {
    powerHeroTeamText->SetText(Format("{0:N0}", heroTeamPower));
    SetActive(powerHeroTeam ? powerHeroTeam : powerHeroTeamText, true);
}

void MatchPlayerInfoViewer::ShowHero(const HeroIds& selectedHeroIds, const QString& playerAddress) {
    // The first hero stands for the whole team. first() needs a non-empty list, hence the default
    // picture for an empty team.
    if (selectedHeroIds.isEmpty()) {
        heroAvatar->UpdateDefault();
    } else {
        heroAvatar->UpdateView(selectedHeroIds.first());
    }
    SetFormattedAddressText(playerAddressFormatConfig->FormattedAddress(playerAddress));
}

void StartPvpGameHandler::OnCreated() {
    Listen(EventName::Server::PlayPvp, [this] {
        opponentInfoViewer->ResetViewDefault();
        UpdateTeamPvpPower();
    });
}

void StartPvpGameHandler::OnEnabled() {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    opponentInfoViewer->ResetViewDefault();
    // Both listeners must be in place before UpdateTeamPvpPower sends its request, because the
    // reply event is what fills the player's own card.
    ListenWhileEnabled(EventName::Server::StartGame, &StartPvpGameHandler::OnStartGame);
    ListenWhileEnabled(EventName::Server::CalculateHeroTeamPower, &StartPvpGameHandler::UpdateSelfInfoViewer);
    UpdateTeamPvpPower();
}

// Only asks: the answer comes back as a CalculateHeroTeamPower event and reaches the card through
// UpdateSelfInfoViewer.
void StartPvpGameHandler::UpdateTeamPvpPower() {
    HeroIds ids;
    for (const HeroResponse& hero : HeroResponseUtils::GetSelectedHeroes(Roster().HeroResponses())) {
        ids.append(HeroResponseUtils::GetID(hero));
    }
    CalculateHeroTeamPowerServerService::SendRequest(ids, GameMode::PVP);
}

void StartPvpGameHandler::UpdateSelfInfoViewer() {
    // The heroes come from the bus and the power from a request made with the roster's selection,
    // so the card agrees with itself only while both name the same team.
    selfInfoViewer->UpdateView(Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes),
                               LoginServerService::Response().data.id, CalculateHeroTeamPowerServerService::Result());
}

void StartPvpGameHandler::OnStartGame() {
    const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
    // Without a mode, in PvE or after a refused start, the opponent's card stays as
    // ResetViewDefault left it. The test for a missing mode must come first, as the next one
    // dereferences it.
    if (!mode || *mode == BattleMode::PvE || StartGameServerService::Response().IsError()) {
        return;
    }
    const StartGameResponse::PlayerInfo opponent = StartGameServerService::Data().GetOpponentInfo();
    HeroIds ids;
    for (const HeroResponse& hero : opponent.selectedHeros) {
        ids.append(HeroResponseUtils::GetID(hero));
    }
    // The start reply already carries the opponent's power, so this overload needs no further
    // request.
    opponentInfoViewer->UpdateView(ids, opponent.id, opponent.heroTeamPower);
}

void FindCompetitorTimerText::OnEnabled() {
    // Catches up with a PlayPvp reply that came before this object was enabled.
    UpdateView();
    ListenWhileEnabled(EventName::Server::PlayPvp, &FindCompetitorTimerText::UpdateView);
    ListenWhileEnabled(EventName::Server::CancelPlayPvp, &FindCompetitorTimerText::OnCancelFindPvp);
}

void FindCompetitorTimerText::UpdateView() {
    if (IsSearching()) {
        StartCountTime();
    } else {
        StopCountTime();
    }
}

void FindCompetitorTimerText::StartCountTime() {
    _startFindCompetitorTimer = 0;
    // A repeated PlayPvp restarts the count; the old job is stopped first so that two never
    // advance it together.
    _counting.Stop();
    // Counts one step at once: with secondPerUpdate 1 the label goes from 0 straight to 00:01.
    UpdateTime();
    _counting = Scheduler::Every(this, secondPerUpdate, secondPerUpdate, [this] { UpdateTime(); });
}

// Leaves the last time on the label; OnCancelFindPvp writes textDefault after calling this.
void FindCompetitorTimerText::StopCountTime() {
    _startFindCompetitorTimer = 0;
    _counting.Stop();
}

void FindCompetitorTimerText::UpdateTime() {
    _startFindCompetitorTimer += secondPerUpdate;
    text->SetText(Format("00:{0:00}", _startFindCompetitorTimer));
    // With the defaults the thirtieth call shows 00:30 and ends the job. Only the display stops;
    // the search is not called off here.
    if (_startFindCompetitorTimer >= timeSecondLimit) {
        _counting.Stop();
    }
}

void FindCompetitorTimerText::OnCancelFindPvp() {
    StopCountTime();
    UpdateViewDefault();
}

void CancelPvpButton::OnCreated() {
    // The fallback must be settled here, since the connection below and OnEnabled use the button
    // without a check.
    if (!button) {
        button = Own<Button>();
    }
    On(button, &Button::clicked, &CancelPvpButton::CancelPvpRequest);
}

void CancelPvpButton::OnEnabled() {
    // Undoes the disabling that a StartGame caused during an earlier showing.
    button->SetInteractable(true);
    ListenWhileEnabled(EventName::Server::StartGame, [this] { button->SetInteractable(false); });
}

// Sends the request and no more. The window leaves when MatchPvpScreenHandler hears a
// CancelPlayPvp reply that is not an error.
void CancelPvpButton::CancelPvpRequest() {
    if (LoginServerService::IsLoggedIn()) {
        CancelPlayPvpServerService::SendRequest();
    }
}

void MatchPvpScreenHandler::OnEnabled() {
    // True from StartGame until Close. It lets StartRound cut the showing short and makes EndGame
    // be ignored once a battle was found.
    _isStartGame = false;
    ListenWhileEnabled(EventName::Server::StartGame, [this] {
        _isStartGame = true;
        After(delayHideWhenStartGame, &MatchPvpScreenHandler::Close);
    });
    // The round's time runs from its start: a hand dealt while the opponent is still being shown ends the showing, so
    // that the player has all of that time with the hand in view.
    ListenWhileEnabled(EventName::Server::StartRound, [this] {
        if (_isStartGame && !StartRoundServerService::Response().IsError()) {
            Close();
        }
    });
    ListenWhileEnabled(EventName::Server::EndGame, [this] {
        if (!_isStartGame) {
            After(delayHideWhenOpinionDisconnect, &MatchPvpScreenHandler::Close);
        }
    });
    // A search that is called off or that the server ends, and one that was refused, leave the window.
    ListenWhileEnabled(EventName::Server::CancelPlayPvp, [this] {
        // A refused cancel keeps the window open.
        if (!CancelPlayPvpServerService::Response().IsError()) {
            Leave();
        }
    });
    ListenWhileEnabled(EventName::Server::PlayPvp, [this] {
        if (PlayPvpServerService::Response().IsError()) {
            Leave();
        }
    });
    ListenWhileEnabled(EventName::UI::RequestScreen, [this] {
        const auto request = Bus::DataOr<UIRequest>(EventName::UI::RequestScreen);
        // The window's own close id is exempt, so that its request cannot set off another Close;
        // battleWindow is exempt because the StartGame delay governs that case.
        if (request.action == UIAction::Switch && request.id != battleWindow && request.id != closeRequest->uiId) {
            // Once the frames have dealt with the switch.
            After(0, &MatchPvpScreenHandler::Close);
        }
    });
}

// Closes first, then sends leaveRequests. Plain Close is for when a battle or another screen takes
// over, so it sends none of them.
void MatchPvpScreenHandler::Leave() {
    Close();
    UIRequestExtension::SendRequest(leaveRequests);
}

void MatchPvpScreenHandler::Close() {
    _isStartGame = false;
    closeRequest->SendRequest();
}

void ActiveBasedPlayPvpEvent::OnCreated() {
    Listen(EventName::Server::PlayPvp, &ActiveBasedPlayPvpEvent::OnPlayPvp);
    Listen(EventName::Server::CancelPlayPvp, [this] { SetActive(Object(), isActiveOnCancel); });
    // Applies the cached reply at once, which may already deactivate the object.
    OnPlayPvp();
}

void ActiveBasedPlayPvpEvent::OnPlayPvp() {
    // A refused reply hides the object whatever isActiveOnSuccess says. With that field false and
    // isActiveOnCancel true, the object is hidden by a search and shown by a cancel.
    SetActive(Object(), !PlayPvpServerService::Response().IsError() && isActiveOnSuccess);
}

void RotateByPlayPvPSetter::OnCreated() {
    Listen(EventName::Server::PlayPvp, &RotateByPlayPvPSetter::OnPlayPvp);
    Listen(EventName::Server::CancelPlayPvp, [this] { rotate->StopRotate(); });
}

void RotateByPlayPvPSetter::OnPlayPvp() {
    // A refused reply leaves the rotation as it was; only CancelPlayPvp stops it.
    if (!PlayPvpServerService::Response().IsError()) {
        rotate->StartRotate();
    }
}

void CircularMotion::OnCreated() {
    // The centre of the circle, taken once. Move sets the position from it on each active frame,
    // so a position set elsewhere is overwritten while the motion runs.
    _positionStart = Object()->position();
    Each(FramePhase::Frame, &CircularMotion::Move);
}

// The angle is kept, which is why StartMotion can go on from it.
void CircularMotion::StopMotion() {
    _isActiveMotion = false;
    Object()->setPosition(_positionStart);
}

qreal CircularMotion::GetNewAngle() const {
    // LeftToRight is -1, so at speed 1 a frame time of 0.5 takes the angle from 0 to -0.5. The
    // angle is never wrapped, as sine and cosine repeat anyway.
    return angle + Clock::DeltaTime() * speed * static_cast<int>(directionMotion);
}

QPointF CircularMotion::GetNewPosition() const {
    // At angle 0 and radius 5 the object sits 5 pixels right of its start. Item y grows downwards,
    // so a growing angle circles clockwise.
    return _positionStart + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
}

void CircularMotion::Move() {
    if (!_isActiveMotion) {
        return;
    }
    // The angle must be stored first, because GetNewPosition reads the field.
    angle = GetNewAngle();
    Object()->setPosition(GetNewPosition());
}

void CircularMotionActiveByFindPvpEventSetter::OnEnabled() {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    ListenWhileEnabled(EventName::Server::PlayPvp, [this] {
        // A refused search leaves the motion alone; otherwise the flag picks between starting and
        // stopping.
        if (IsSearching()) {
            isActiveMotionWhenPlayPvpEventOnLoad ? circularMotion->StartMotion() : circularMotion->StopMotion();
        }
    });
    ListenWhileEnabled(EventName::Server::CancelPlayPvp, [this] {
        isActiveMotionWhenCancelFindPvpEventOnLoad ? circularMotion->StartMotion() : circularMotion->StopMotion();
    });
}

KAVO_REGISTER(DirectionMotion, MatchPlayerInfoViewer, StartPvpGameHandler, FindCompetitorTimerText, CancelPvpButton,
              MatchPvpScreenHandler, ActiveBasedPlayPvpEvent, RotateByPlayPvPSetter, CircularMotion,
              CircularMotionActiveByFindPvpEventSetter)

} // namespace kavo

#include "moc_MatchingWidgets.cpp"
