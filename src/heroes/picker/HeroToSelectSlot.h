#pragma once

#include "engine/widgets/Controls.h"
#include "heroes/card/HeroVisual.h"

namespace kavo {

class IHeroSelectSlotInteractableCondition;

/// A cell of the hero picker: its card, a press that picks the hero, and a mark while it is the pick.
class HeroToSelectSlot : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Button, selectButton)
    KAVO_REF(QQuickItem, selectedBackground)

    const HeroResponse& Hero() const { return _heroResponse; }
    void SetData(const HeroResponse& hero);
    void SendMessageSelect();

    void UpdateDefault() override { OnSelectOtherHero(); }
    void UpdateView(const HeroResponse& /*hero*/) override { OnSelectOtherHero(); }

private:
    void OnCreated() override;
    void OnSelectOtherHero();

    HeroResponse _heroResponse;
    qint64 _heroId = 0;
};

/// Lets a picker cell be pressed exactly when the present mode allows its hero.
class HeroSelectSlotInteractableStrategySetter : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Button, heroSelectButton)
    /// Not read: the mode comes from the bus.
    KAVO_FIELD(SelectHeroMode, interactableMode)
    KAVO_ACTION(reUpdateView, ReUpdateView)

    const IHeroSelectSlotInteractableCondition* InteractableCondition() const { return _interactableCondition; }
    void SetInteractableCondition(const IHeroSelectSlotInteractableCondition* condition);
    void ReUpdateView();

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;

private:
    void OnCreated() override;
    void SetMode();

    HeroResponse _heroResponse;
    qint64 _heroId = 0;
    const IHeroSelectSlotInteractableCondition* _interactableCondition = nullptr;
};

} // namespace kavo
