/*
 * Feeds the widgets around a hero card: the members take the hero that their card hands over and
 * pass its values to a bar, a row of labels or the model stage. Two components work the other way
 * and feed cards, one from the last pick and one from a selection on the bus. Both start listening
 * and then refresh once by hand, so that cards enabled after the event still show the present
 * state.
 */
#include "heroes/card/HeroVisualWidgets.h"

#include "core/utils/NumberUtils.h"
#include "heroes/roster/HeroSelection.h"
#include "heroes/roster/SelectHeroClientService.h"

namespace kavo {

void SelectModeBasedActivator::OnCreated() {
    MemberOf::OnCreated();
    Listen(EventName::PlayerEvent::SelectHeroMode, &SelectModeBasedActivator::FollowMode);
}

void SelectModeBasedActivator::FollowMode() {
    // Until a mode has been published the object keeps the active state it has.
    if (const auto mode = Bus::Data<SelectHeroMode>(EventName::PlayerEvent::SelectHeroMode)) {
        SetActive(Object(), activeSelectHeroModes.contains(static_cast<int>(*mode)));
    }
}

void HeroVisualExpBar::UpdateDefault() {
    expBar->ResetView();
    expBar->SetProcessText({});
}

void HeroVisualExpBar::UpdateView(const HeroResponse& hero) {
    expBar->UpdateView(HeroResponseUtils::GetRealHeroExp(hero), hero.expToUpLevel);
}

// The hero handed over is ignored: the stage follows the pick, so a card that shows some other
// hero still sends for the picked one's model.
void HeroVisualModel::UpdateView(const HeroResponse& /*hero*/) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Comes before the test of the pick, so with the flag set and nothing picked (id 0) the stage
    // is left empty.
    if (recallAllHeroWhenReshow) {
        HideAllModels();
    }
    if (const qint64 picked = SelectHeroClientService::PickedId(); picked != 0) {
        showHeroModelRequest->For(picked).Send();
    }
}

void HeroStatViewer::UpdateView(float value) {
    valueText->SetText(Utils::NumberUtils::FormattedNumber(value, 2));
}

void HeroStatViewer::UpdateView(int currentValue, int maxValue) {
    valueText->SetText(Utils::NumberUtils::FormattedFraction(currentValue, maxValue));
}

void HeroStatViewer::UpdateViewPercent(float value) {
    valueText->SetText(Utils::NumberUtils::FormattedPercent(value));
}

// A card without a hero passes a default record through here too, so all six labels are rewritten
// and none keeps the number of the hero before.
void HeroVisualStatPanel::UpdateView(const HeroResponse& hero) {
    using HeroResponseUtils::GetStatValue;
    intel->UpdateView(GetStatValue(hero, BodyPartIndex::Face));
    growth->UpdateView(GetStatValue(hero, BodyPartIndex::Hair));
    baseDamage->UpdateView(GetStatValue(hero, BodyPartIndex::Body));
    farming->UpdateViewPercent(GetStatValue(hero, BodyPartIndex::FrontHand));
    criticalDamage->UpdateViewPercent(GetStatValue(hero, BodyPartIndex::Leg));
    criticalRate->UpdateViewPercent(GetStatValue(hero, BodyPartIndex::Deco));
}

void PickedHeroView::OnEnabled() {
    ListenWhileEnabled(EventName::PlayerEvent::SelectHero, &PickedHeroView::Refresh);
    Refresh();
}

void PickedHeroView::Refresh() {
    heroVisual->UpdateView(SelectHeroClientService::PickedId());
}

void HeroSelectionCards::OnEnabled() {
    ListenWhileEnabled(selection, &HeroSelectionCards::Refresh);
    Refresh();
}

void HeroSelectionCards::Refresh() {
    const HeroIds ids = HeroSelection::Current(selection);
    for (qsizetype i = 0; i < heroVisuals.size(); ++i) {
        // Past the end of the list `value` gives 0: with three cards and two ids the third card is
        // handed id 0 instead of reading out of range.
        heroVisuals[i]->UpdateView(ids.value(i));
    }
}

KAVO_REGISTER(HeroSelectionCards, PickedHeroView, HeroVisualActiveSetter, SelectModeBasedActivator, HeroVisualExpBar,
              HeroVisualStartDisplayer, HeroVisualModel, HeroStatViewer, HeroVisualStatPanel)

} // namespace kavo

#include "moc_HeroVisualWidgets.cpp"
