#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/RecyclingList.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroResponse.h"
#endif

namespace kavo {

/// Lights up while there is more of the list on its side.
class HeroPageActiveReflector : public Component {
    KAVO_COMPONENT
    KAVO_REF(Graphic, sprite)
    KAVO_FIELD(QColor, activeColor)
    KAVO_FIELD(QColor, unActiveColor)

    void UpdateView(bool enable) { sprite->SetColor(enable ? activeColor : unActiveColor); }
};

/// The hero picker: the player's heroes that the open window's mode lists, in a list that holds only the cells on
/// view.
class NewSelectHeroPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    /// A `HeroToSelectSlot`.
    KAVO_REF(QQmlComponent, heroToSelectSlotTemplate)
    KAVO_REF(HeroPageActiveReflector, previousPageSprite)
    KAVO_REF(HeroPageActiveReflector, nextPageSprite)

    const kavo::HeroList& Listed() const { return _heroList; }
    void UpdateHeroList();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void UpdatePageIndicators();

    kavo::HeroList _heroList;
};

/// Tells the picker which selection it serves whenever its window opens.
class HeroSelectSlotInteractableModeEmitter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(SelectHeroMode, interactableMode)
    KAVO_ACTION(emitEvent, EmitEvent)

    void EmitEvent();

private:
    void OnEnabled() override { EmitEvent(); }
};

} // namespace kavo
