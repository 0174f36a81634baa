#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "ui/controllers/AScreenController.h"
#include "ui/widgets/Reflectors.h"

namespace kavo {

/// Keeps the battle team, "BattleHeroes": restores it from each roster, puts picks into empty slots, and gives a new
/// main hero the two supports that suit it best. It is made at start-up, so that a battle finds the team of its own
/// mode; it takes picks only while `pickingScreen` is open.
class BattleHeroesSelector : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(ScreenID, pickingScreen)
    KAVO_ACTION(selectEmpty, SelectEmpty)

    /// Publishes a team of empty slots.
    void SelectEmpty();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Publish(const HeroIds& team);
    void OnGetListHero();
    void OnSelectHero();
    void OnSelectBattleHeroes();

    qint64 _lastMainHero = 0;
    HeroIds _lastValidSelectedHeroes;
    bool _isLastSelectedHeroesValid = false;
};

/// Tells the server of each valid team that differs from the one it holds.
class BattleHeroesSelectMessageSender : public Component {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
    void Send();
};

/// Writes the battle team into the roster's slot numbers, all at once.
class BattleHeroesSelectedIndexFiledModifier : public Component {
    KAVO_COMPONENT

public:
    /// After the selector, which must hear each team first: a team whose main hero is erased is emptied, and a new
    /// main hero gets its supports, before the roster is written and the team restored from it.
    int ExecutionOrder() const override { return 1; }

private:
    void OnCreated() override;
    void Mirror();
};

/// Empties one slot of the battle team.
class BattleHeroSelectEraser : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, eraseButton)
    KAVO_FIELD(int, slotIndex)

    void EraseSlot();

private:
    void OnCreated() override { On(eraseButton, &Button::clicked, &BattleHeroSelectEraser::EraseSlot); }
};

/// Empties the whole battle team; it can be used while the team has anyone.
class ClearSelectedHeroTeamButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, clearButton)
    KAVO_REF(ButtonInteractReflector, buttonInteractReflector)

    void ClearSelectedHeroes();

private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// Shows the battle team on cards, and its models where `presentConfig` places them.
class BattleHeroesPresenter : public Component {
    KAVO_COMPONENT
    KAVO_LIST(HeroVisual, heroVisuals)
    KAVO_REF(HeroesPresentConfig, presentConfig)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Reshow();
};

/// What the team window shares with its widgets.
struct TeamHeroSelectorWindowData {
    enum class HeroRole { None = 0, Main = 1, Support1 = 2, Support2 = 3 };

    HeroIds selectedHeroes;
    int selectedHeroListIndex = 0;
};

/// The controller of the team window, which adds nothing to its base.
class TeamHeroSelectorWindowController : public AKavoScreenControllerT<TeamHeroSelectorWindowData> {
    KAVO_COMPONENT

protected:
    void RegisterEventsOnAwake() override {}
};

/// A label that keeps the words that the scene gives it.
class JackpotRewardText : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Label, text)
    KAVO_FIELD(QString, stringDefault)
    KAVO_FIELD(QString, stringFormat)

private:
    void OnCreated() override {
        if (!text) {
            text = Own<Label>();
        }
    }
};

} // namespace kavo
