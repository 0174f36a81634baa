/*
 * Keeps the team window's labels and buttons in step with the battle team, the roster and the
 * battle mode. The support widgets recompute when the team is published, while the power label
 * asks the server when a roster arrives and writes the figure when the reply comes. Select buttons
 * join their group when enabled, and a callback on each button's selection lets the group unselect
 * the others. The mode buttons hang their roster switch on the same kind of callback, so selecting
 * one from code runs the request path too.
 */
#include "heroes/team/TeamWidgets.h"

#include "heroes/record/HeroConfigs.h"
#include "heroes/team/MutualCalculator.h"
#include "heroes/team/TeamServices.h"

namespace kavo {

void MutualSubHeroesActivator::OnCreated() {
    activeReflector->SetCondition([] { return !MutualCalculator::GetSudHeroIds().isEmpty(); });
    activeReflector->Reflect();
    Listen(EventName::PlayerEvent::BattleHeroes, [this] { activeReflector->Reflect(); });
}

void MutualSubHeroesText::OnCreated() {
    Listen(EventName::PlayerEvent::BattleHeroes, &MutualSubHeroesText::Refresh);
}

void MutualSubHeroesText::Refresh() {
    mutualText->SetText(Format(textFormat, MutualCalculator::CalculatePercentSubHeroTotal()));
}

void HeroTeamPowerText::OnCreated() {
    Listen(EventName::Server::GetListHero, &HeroTeamPowerText::Ask);
    Listen(EventName::Server::CalculateHeroTeamPower, &HeroTeamPowerText::Show);
}

// Sends a request only for a team with a main hero; otherwise the label gets the default at once.
// The ids come from the roster, but the main hero is looked up in the published battle team.
void HeroTeamPowerText::Ask() {
    const HeroList team = HeroResponseUtils::GetSelectedHeroes(Roster().HeroResponses());
    if (team.isEmpty() ||
        !SelectHeroConfig::Current().HaveMainHero(Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes))) {
        powerText->SetText(QString::number(DefaultPower));
        return;
    }
    HeroIds ids;
    for (const HeroResponse& hero : team) {
        ids.append(HeroResponseUtils::GetID(hero));
    }
    CalculateHeroTeamPowerServerService::SendRequest(ids, GetGameMode());
}

// Checks the main hero again, because the team can lose it between the request and this reply; the
// late figure then gives way to 0.
void HeroTeamPowerText::Show() {
    const bool hasMain =
        SelectHeroConfig::Current().HaveMainHero(Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes));
    powerText->SetText(hasMain ? Format("{0:N0}", CalculateHeroTeamPowerServerService::Result()) : "0");
}

void SelectButton::OnCreated() {
    On(button, &Button::clicked, &SelectButton::Press);
}

void SelectButton::OnEnabled() {
    // The IsExits test keeps a second enabling from adding the button and its group callback
    // twice.
    if (group && !group->IsExits(this)) {
        group->AddList(this);
        // Only another button's selection yields this one's: a button selected before it joined stays selected.
        const auto isOtherSelected = [this](const SelectButton* other) { return other != this && other->IsSelected(); };
        if (!group->IsFirstItem(this) && std::ranges::any_of(group->SelectButtons(), isOtherSelected)) {
            Set(false);
        }
    }
}

// In a group of two or more, a press on the selected button does nothing, so a click cannot leave
// the group without a selection. Alone or without a group, the button toggles.
void SelectButton::Press() {
    if (IsSelected() && group && group->DontHasOnly()) {
        return;
    }
    Set(!IsSelected());
}

void SelectButton::Set(bool value) {
    // The state is written before the callbacks run, as InvokeOnclick returns early unless the
    // button already reads as selected.
    SetIsSelect(value);
    _isSelectTemp = value;
    if (buttonImage) {
        buttonImage->SetSprite(value ? selectSprite : unselectSprite);
    }
    for (const auto& callback : value ? _onSelected : _onUnSelected) {
        callback();
    }
    value ? emit selectCallback() : emit unSelectCallback();
}

void SelectButtonGroup::AddList(SelectButton* button) {
    _selectButtons.append(button);
    button->AddOnSelectedCallback([this, button] { InvokeOnclick(button); });
}

bool SelectButtonGroup::AnySelected() const {
    return std::ranges::any_of(_selectButtons, &SelectButton::IsSelected);
}

void SelectButtonGroup::InvokeOnclick(SelectButton* button) {
    if (!button->IsSelected()) {
        return;
    }
    for (SelectButton* other : _selectButtons) {
        if (other != button && other->IsSelected()) {
            other->Set(false);
        }
    }
}

void SelectButtonGroup::OnStarted() {
    if (DontHasOnly() && !AnySelected()) {
        _selectButtons.first()->Set(true);
    }
}

void SetSelectButtonGroupBattleModeRequester::OnCreated() {
    pvpModeButton->AddOnSelectedCallback([] { Request(BattleMode::PvP); });
    pveModeButton->AddOnSelectedCallback([] { Request(BattleMode::PvE); });
}

void SetSelectButtonGroupBattleModeRequester::OnEnabled() {
    // The buttons follow the roster's mode, which comes with the roster, and goes back when a switch is refused.
    ListenWhileEnabled(EventName::Client::Battle::BattleMode, &SetSelectButtonGroupBattleModeRequester::Follow);
    Follow();
}

// Set(true) also runs the select callback and thus Request, which stops because the mode equals
// the held one: with PvP held, the PvP button is selected and no switch is sent.
void SetSelectButtonGroupBattleModeRequester::Follow() {
    (Roster().HeldMode() == BattleMode::PvP ? pvpModeButton : pveModeButton)->Set(true);
}

void SetSelectButtonGroupBattleModeRequester::Request(BattleMode mode) {
    if (mode != Roster().HeldMode()) {
        // The mode is published with its roster: until then the team on screen and in the sender is the old mode's,
        // and the wait keeps the player from editing it under the new mode's button.
        GetHeroListServerService::SwitchMode(ToGameMode(mode));
    }
}

KAVO_REGISTER(MutualSubHeroesActivator, MutualSubHeroesText, HeroTeamPowerText, SelectButton, SelectButtonGroup,
              SetSelectButtonGroupBattleModeRequester)

} // namespace kavo

#include "moc_TeamWidgets.cpp"
