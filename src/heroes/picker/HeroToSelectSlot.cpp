/*
 * Handles the picker cell's press, its selection mark and its permission to be pressed. A press
 * emits the cell's whole hero through SelectHeroClientService, and the cells listening there
 * compare the new pick with their own id to set or clear the mark. Separately, the setter takes
 * the condition for the current mode and applies it to its own copy of the hero, again whenever
 * the hero, the mode or the listed selections change.
 */
#include "heroes/picker/HeroToSelectSlot.h"

#include "heroes/picker/SelectionConditions.h"
#include "heroes/roster/SelectHeroClientService.h"

namespace kavo {

void HeroToSelectSlot::OnCreated() {
    MemberOf::OnCreated();
    On(selectButton, &Button::clicked, &HeroToSelectSlot::SendMessageSelect);
    SelectHeroClientService::Instance().AddListenerResponse(this, [this] { OnSelectOtherHero(); });
}

void HeroToSelectSlot::SetData(const HeroResponse& hero) {
    _heroResponse = hero;
    // The id is stored before the card is updated, because OnSelectOtherHero compares it with the
    // pick.
    _heroId = HeroResponseUtils::GetID(hero);
    CoreOfMember()->UpdateView(hero);
}

void HeroToSelectSlot::SendMessageSelect() {
    SelectHeroClientService::Instance().EmitData(_heroResponse);
}

void HeroToSelectSlot::OnSelectOtherHero() {
    const auto picked = SelectHeroClientService::Instance().GetEventEmitData();
    // Id 0 means the cell has no hero, so it is never marked, even if the pick's id were 0 too.
    SetActive(selectedBackground, picked && _heroId != 0 && HeroResponseUtils::GetID(*picked) == _heroId);
}

void HeroSelectSlotInteractableStrategySetter::OnCreated() {
    MemberOf::OnCreated();
    Listen(EventName::PlayerEvent::SelectHeroMode, &HeroSelectSlotInteractableStrategySetter::SetMode);
    // The mode may have been announced before this cell was created, so it is read once here as
    // well as on each event.
    SetMode();
    // These events can change what the condition answers while the mode stays the same, so they
    // trigger a new check.
    for (const QString& event : {EventName::PlayerEvent::BreedingHeroes, EventName::PlayerEvent::BattleHeroes,
                                 EventName::PlayerEvent::FusionHeroes, EventName::Server::GetListHero}) {
        Listen(event, &HeroSelectSlotInteractableStrategySetter::SetMode);
    }
}

void HeroSelectSlotInteractableStrategySetter::SetMode() {
    SetInteractableCondition(&InteractableConditionOf(CurrentSelectHeroMode()));
}

void HeroSelectSlotInteractableStrategySetter::SetInteractableCondition(
    const IHeroSelectSlotInteractableCondition* condition) {
    _interactableCondition = condition;
    ReUpdateView();
}

void HeroSelectSlotInteractableStrategySetter::ReUpdateView() {
    // Without a condition the button is not allowed; the null test comes first and guards the
    // call.
    heroSelectButton->SetAllowedBy(this, _interactableCondition &&
                                             _interactableCondition->CanInteractable(_heroResponse, _heroId));
}

void HeroSelectSlotInteractableStrategySetter::UpdateDefault() {
    _heroResponse = {};
    _heroId = 0;
    // SetMode ends in ReUpdateView, so the button is judged again with the cleared hero.
    SetMode();
}

void HeroSelectSlotInteractableStrategySetter::UpdateView(const HeroResponse& hero) {
    _heroResponse = hero;
    _heroId = HeroResponseUtils::GetID(hero);
    ReUpdateView();
}

KAVO_REGISTER(HeroToSelectSlot, HeroSelectSlotInteractableStrategySetter)

} // namespace kavo

#include "moc_HeroToSelectSlot.cpp"
