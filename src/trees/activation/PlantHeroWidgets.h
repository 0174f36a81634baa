#pragma once

#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "heroes/card/HeroVisual.h"

namespace kavo {

/// A cell of a list of heroes to plant: a hero card.
class PlantHeroCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, heroVisual)

    /// The roster's hero, or one known by its id alone.
    void Setup(qint64 heroId) { heroVisual->UpdateView(heroId); }
};

/// The heroes that may be planted on a tree.
class SelectPlantHeroPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, heroToSelectSlotTemplate)
    KAVO_REF(QQuickItem, emptyTreeListNote)

private:
    void OnEnabled() override;
    void Reload();
};

/// Chooses the first hero that may be planted whenever the roster arrives.
class SelectPlantHeroAuto : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    static void Select();
};

/// Chooses its card's hero for planting.
class SelectedPlantHero : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(HeroVisual, owner)

private:
    void OnCreated() override;
};

/// Marks the card of the hero chosen for planting, and shows on how many trees it is planted.
class SelectedPlantHeroHighLight : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, owner)
    KAVO_REF(QQuickItem, highlight)
    KAVO_REF(QQuickItem, caringTreeCount)

    void UpdateDefault() override {}
    void UpdateView(const HeroResponse& /*hero*/) override { Refresh(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Refresh();
};

/// On how many farm trees the card's hero is planted.
class CaringTreeCountText : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

    void UpdateDefault() override {}
    void UpdateView(const HeroResponse& hero) override { text->SetText(Format(textFormat, hero.CaringTreeCount())); }
};

/// Shows the hero chosen for planting in one cell.
class SelectedHero : public Component {
    KAVO_COMPONENT
    KAVO_REF(PlantHeroCellView, plantHeroCellView)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Lists the hero chosen for planting.
class SelectedPlantHeroesPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Shows an icon while some hero may be planted.
class PlantHeroesIconSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, plantHeroIcon)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Lets the planting be confirmed once the player holds the land fragments that it takes.
class ActivateConfirmButtonSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Evaluate();
};

/// Plants the chosen hero on the selected tree.
class ActiveTreeConfirmButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

} // namespace kavo
