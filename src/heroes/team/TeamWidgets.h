#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "ui/widgets/Reflectors.h"

#ifndef Q_MOC_RUN
#include "battle/BattleMode.h"
#endif

namespace kavo {

/// Shows its object while the battle team has a support.
class MutualSubHeroesActivator : public Component {
    KAVO_COMPONENT
    KAVO_REF(ActiveReflector, activeReflector)

private:
    void OnCreated() override;
};

/// The buff that the supports of the battle team give, capped.
class MutualSubHeroesText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, mutualText)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// The battle team's power, which the server works out at each change of the roster.
class HeroTeamPowerText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, powerText)

    static constexpr int DefaultPower = 0;

private:
    void OnCreated() override;
    void OnEnabled() override { Ask(); }
    void Ask();
    void Show();
};

class SelectButtonGroup;

/// A button that is selected or not; in a group of several, selecting one unselects the others.
class SelectButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_OPTIONAL_REF(SelectButtonGroup, group)
    KAVO_OPTIONAL_REF(Picture, buttonImage)
    KAVO_STATE(bool, isSelect, IsSelect)
    KAVO_FIELD(QString, selectSprite)
    KAVO_FIELD(QString, unselectSprite)

    bool IsSelected() const { return IsSelect(); }
    void Set(bool value);
    void AddOnSelectedCallback(std::function<void()> callback) { _onSelected.append(std::move(callback)); }
    void AddOnUnSelectedCallback(std::function<void()> callback) { _onUnSelected.append(std::move(callback)); }

signals:
    void selectCallback();
    void unSelectCallback();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Press();

    QList<std::function<void()>> _onSelected;
    QList<std::function<void()>> _onUnSelected;
    bool _isSelectTemp = false;
};

/// Buttons of which one at most is selected.
class SelectButtonGroup : public Component {
    KAVO_COMPONENT

    static constexpr int SimpleCount = 1;

    const QList<SelectButton*>& SelectButtons() const { return _selectButtons; }
    bool IsExits(const SelectButton* button) const { return _selectButtons.contains(button); }
    void AddList(SelectButton* button);
    bool IsFirstItem(const SelectButton* button) const { return _selectButtons.value(0) == button; }
    bool AnySelected() const;
    bool HasOnly() const { return _selectButtons.size() == SimpleCount; }
    bool DontHasOnly() const { return _selectButtons.size() > SimpleCount; }
    void InvokeOnclick(SelectButton* button);

private:
    void OnStarted() override;

    QList<SelectButton*> _selectButtons;
};

/// The PvE and PvP buttons of the team window: the roster and the team follow the one selected.
class SetSelectButtonGroupBattleModeRequester : public Component {
    KAVO_COMPONENT
    KAVO_REF(SelectButton, pveModeButton)
    KAVO_REF(SelectButton, pvpModeButton)

    /// After the buttons, which have then joined their group.
    int ExecutionOrder() const override { return 1; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Follow();
    static void Request(BattleMode mode);
};

} // namespace kavo
