/*
 * Fills the hero picker with the heroes that the current mode lists, and colours the two page
 * marks by the scroll position. Changes of the mode or of the breeding and fusion selections
 * rebuild the list at any time, while new rosters do so only while the panel is enabled. The
 * emitter at the end supplies the mode through the bus.
 */
#include "heroes/picker/NewSelectHeroPanel.h"

#include "heroes/card/HeroVisual.h"
#include "heroes/picker/HeroToSelectSlot.h"
#include "heroes/picker/SelectionConditions.h"
#include "net/services/NetworkService.h"

namespace kavo {

void NewSelectHeroPanel::OnCreated() {
    for (const QString& event : {EventName::PlayerEvent::SelectHeroMode, EventName::PlayerEvent::BreedingHeroes,
                                 EventName::PlayerEvent::FusionHeroes}) {
        Listen(event, &NewSelectHeroPanel::UpdateHeroList);
    }
    On(scroller, &RecyclingList::scrollPositionChanged, &NewSelectHeroPanel::UpdatePageIndicators);
    On(scroller, &RecyclingList::contentChanged, &NewSelectHeroPanel::UpdatePageIndicators);
}

void NewSelectHeroPanel::OnEnabled() {
    // Without a login the panel neither fills the list nor listens for rosters until it is next
    // enabled.
    if (NetworkService::IsNotLogged()) {
        return;
    }
    UpdateHeroList();
    ListenWhileEnabled(EventName::Server::GetListHero, &NewSelectHeroPanel::UpdateHeroList);
}

void NewSelectHeroPanel::UpdateHeroList() {
    _heroList = ListedHeroes(CurrentSelectHeroMode());
    // The cell callback keeps this copy, so a cell filled later, on scrolling, still finds its
    // index in the list that was shown, even if _heroList has been replaced.
    const kavo::HeroList shown = _heroList;
    scroller->Show({shown.size(),
                    [shown](QQuickItem* cell, qsizetype index) {
                        cell->setObjectName(Format("Cell {0}", index));
                        FindComponentBelow<HeroToSelectSlot>(cell)->SetData(shown[index]);
                    },
                    [this](qsizetype) { return heroToSelectSlotTemplate; }});
    UpdatePageIndicators();
}

void NewSelectHeroPanel::UpdatePageIndicators() {
    // The cast drops the fraction: at position 0.9 the page is 0 and the previous mark stays
    // unlit. With a scroll size of 3, position 2.9 gives page 2 and lights the next mark, while
    // position 3 does not.
    const auto page = static_cast<qint64>(scroller->ScrollPosition());
    previousPageSprite->UpdateView(page > 0);
    nextPageSprite->UpdateView(scroller->ScrollSize() > static_cast<qreal>(page));
}

void HeroSelectSlotInteractableModeEmitter::EmitEvent() {
    Bus::Emit(EventName::PlayerEvent::SelectHeroMode, interactableMode);
}

KAVO_REGISTER(HeroPageActiveReflector, NewSelectHeroPanel, HeroSelectSlotInteractableModeEmitter)

} // namespace kavo

#include "moc_NewSelectHeroPanel.cpp"
