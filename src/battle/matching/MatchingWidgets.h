#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "heroes/record/HeroResponse.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

class HeroVisual;
class Rotate;
class PlayerAddressFormatConfig;

/// One player's card in the matching window: main hero, address and team power.
class MatchPlayerInfoViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(PlayerAddressFormatConfig, playerAddressFormatConfig)
    KAVO_REF(HeroVisual, heroAvatar)
    KAVO_REF(Label, playerAddressText)
    KAVO_REF(Label, powerHeroTeamText)
    KAVO_OPTIONAL_REF(QQuickItem, powerHeroTeam)

    void ResetViewDefault();
    void SetFormattedAddressText(const QString& formattedAddress) {
        playerAddressText->ShowAsWritten(formattedAddress);
    }
    void UpdateView(const HeroIds& selectedHeroIds, const QString& playerAddress, int heroTeamPower);
    /// The same, with the power that the server reckons for the team.
    void UpdateView(const HeroIds& selectedHeroIds, const QString& playerAddress);

private:
    void ShowHero(const HeroIds& selectedHeroIds, const QString& playerAddress);
    void ShowPower(int heroTeamPower);
};

/// Fills the player's card when the search begins, and the opponent's when the battle is found.
class StartPvpGameHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(MatchPlayerInfoViewer, selfInfoViewer)
    KAVO_REF(MatchPlayerInfoViewer, opponentInfoViewer)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void UpdateTeamPvpPower();
    void UpdateSelfInfoViewer();
    void OnStartGame();
};

/// The seconds spent searching.
class FindCompetitorTimerText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textDefault, "00:00")
    KAVO_FIELD(int, secondPerUpdate, 1)
    KAVO_FIELD(int, timeSecondLimit, 30)

private:
    void OnEnabled() override;
    void OnDisabled() override { StopCountTime(); }
    void UpdateView();
    void StartCountTime();
    void StopCountTime();
    void UpdateTime();
    void OnCancelFindPvp();
    void UpdateViewDefault() { text->SetText(textDefault); }

    int _startFindCompetitorTimer = 0;
    Job _counting;
};

/// Calls the search off; it cannot once the battle is found.
class CancelPvpButton : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Button, button)

private:
    void OnCreated() override;
    void OnEnabled() override;
    static void CancelPvpRequest();
};

/// Closes the matching window: a moment after the battle is found, after the search ends, or when it is refused.
class MatchPvpScreenHandler : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(double, delayHideWhenStartGame, 2.0)
    KAVO_FIELD(double, delayHideWhenOpinionDisconnect, 1.0)
    KAVO_REF(UIRequestAsset, closeRequest)
    /// After a search that ended without a battle.
    KAVO_LIST(UIRequestAsset, leaveRequests)
    /// The window lies over the others, so it goes itself when another takes the screen; all but the battle found,
    /// which opens beneath it.
    KAVO_FIELD(UIId, battleWindow, UIId::PvpBattleWindow)

private:
    void OnEnabled() override;
    void Close();
    void Leave();

    bool _isStartGame = false;
};

/// Shows or hides its object by whether a search runs.
class ActiveBasedPlayPvpEvent : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isActiveOnSuccess)
    KAVO_FIELD(bool, isActiveOnCancel)

    /// It may hide its object as it is created, so it comes after those beside it, which would not be created then
    /// and would never hear what shows the object again.
    int ExecutionOrder() const override { return 1; }

private:
    void OnCreated() override;
    void OnPlayPvp();
};

/// Spins a decoration while a search runs.
class RotateByPlayPvPSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Rotate, rotate)

private:
    void OnCreated() override;
    void OnEnabled() override { OnPlayPvp(); }
    void OnPlayPvp();
};

/// The way a circling object goes round: the sign by which its angle advances.
KAVO_ENUM(DirectionMotion, LeftToRight = -1, RightToLeft = 1)

/// Circles its object about where it stood, while a search runs.
class CircularMotion : public Component {
    KAVO_COMPONENT
    /// Radians.
    KAVO_FIELD(qreal, angle)
    KAVO_FIELD(qreal, speed, 1)
    /// In pixels.
    KAVO_FIELD(qreal, radius, 5)
    KAVO_FIELD(DirectionMotion, directionMotion, DirectionMotion::LeftToRight)

    /// Goes on from the angle where it stopped.
    void StartMotion() { SetActiveMotion(true); }
    /// Also puts the object back where it began.
    void StopMotion();
    void SetActiveMotion(bool isActive) { _isActiveMotion = isActive; }
    /// The angle after this frame, and the place for the present angle; neither moves anything.
    qreal GetNewAngle() const;
    QPointF GetNewPosition() const;

private:
    void OnCreated() override;
    void OnEnabled() override { SetActiveMotion(true); }
    void Move();

    QPointF _positionStart;
    bool _isActiveMotion = true;
};

/// Starts and stops a circling decoration with the search.
class CircularMotionActiveByFindPvpEventSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(CircularMotion, circularMotion)
    KAVO_FIELD(bool, isActiveMotionWhenPlayPvpEventOnLoad, true)
    KAVO_FIELD(bool, isActiveMotionWhenCancelFindPvpEventOnLoad)

private:
    void OnEnabled() override;
};

} // namespace kavo
