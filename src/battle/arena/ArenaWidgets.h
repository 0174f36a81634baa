#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "ui/controllers/AScreenController.h"
#include "ui/feedback/ToastData.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

/// Announces the page from which battles of both modes begin.
class ChooseBattleModePopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// The PvP rooms, by their fee in tickets; the arrows go round.
class SelectRoomPanel : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QList<int>, ticketBasedRooms)
    KAVO_FIELD(int, roomDefault)
    KAVO_TABLE(int, QString, roomNames)
    KAVO_REF(Label, roomNameText)
    KAVO_REF(Button, nextRoomButton)
    KAVO_REF(Button, backRoomButton)

    void SelectRoom(int ticketRoom);
    void SelectNextRoom();
    void SelectBackRoom();

signals:
    /// With the room's place in the list, for its picture.
    void roomShown(int index);

private:
    void OnCreated() override;

    int _currentRoom = 0;
};

/// The PvP fight button: open while the season lets the player fight and the tickets cover the room.
class FightButtonEnableByPvpTicketBalance : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Button, button)
    /// A drawing on the button that moves while the button can be tapped; the rig on it is frozen otherwise.
    KAVO_OPTIONAL_REF(Graphic, animatedGraphic)
    KAVO_FIELD(QColor, enableColor, Qt::white)
    KAVO_FIELD(QColor, unEnableColor, Qt::gray)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void UpdateView();
    void UpdateViewByTimeLimit();
    void EnableButton(bool enable);
};

/// Searches for an opponent once the team of PvP is loaded; a second tap during the search asks nothing.
class PlayPvPButton : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void UpdateListHero();
    void SendFightPvpRequest();

    bool _isAsking = false;
};

/// Asks for a battle against the bot; a second tap before the answer asks nothing.
class PlayPveButton : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Button, button)

private:
    void OnCreated() override;
    void SendRequestPlayerPve();

    bool _isAsking = false;
};

/// The gold chests won in this season.
class PlayerGoldChestText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, formatValue, "{0}")
    KAVO_FIELD(QString, defaultValue, "-----")

private:
    void OnCreated() override { text->SetText(defaultValue); }
    void OnEnabled() override;
    void Refresh();
};

/// Hides its object once a search has begun.
class HideWhenArenaResponse : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

/// Tells the player what went wrong around a search, and calls it off when the team changed under it.
class PvpErrorHandler : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, heroHasChanged)
    KAVO_FIELD(QString, noMatchingCompetitorError)
    KAVO_FIELD(QString, competitorOutBattle)
    KAVO_FIELD(QString, nextPvpBattleByTicket)
    KAVO_FIELD(QString, nextPvpBattleInTimeLimit)
    KAVO_FIELD(ToastLevel, noMatchingCompetitorErrorToastLevel, ToastLevel::Neutral)
    KAVO_FIELD(ToastLevel, competitorOutBattleToastLevel, ToastLevel::Neutral)
    KAVO_FIELD(ToastLevel, nextPvpBattleByTicketToastLevel, ToastLevel::Danger)
    /// Where the player goes to buy tickets for the next battle.
    KAVO_LIST(UIRequestAsset, nextPvpBattleByTicketRequests)

    static constexpr double ScreenOpenDelay = 0.5;

private:
    void OnCreated() override;
    void OnCancelGame() const;
    void OnCancelPlayPvp() const;
    void OnHeroHasChanged();
    void OnUpdateHeroList();
    void NextPvpBattleByTicketError();

    bool _isSearching = false;
    bool _isWaitingForList = false;
    qint64 _mainHeroWhenChanged = 0;
};

} // namespace kavo
