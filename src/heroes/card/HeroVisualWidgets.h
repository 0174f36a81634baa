#pragma once

// The members of a hero card that drive another widget.

#include "heroes/card/HeroVisual.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "ui/widgets/ProcessBar.h"
#include "ui/widgets/VisualQuantityDisplayer.h"

namespace kavo {

/// Shows or hides its object by whether the card has a hero.
class HeroVisualActiveSetter : public ActiveSetterOf<HeroVisual> {
    KAVO_COMPONENT
};

/// Shows its object only in some of the picker's modes.
class SelectModeBasedActivator : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    /// `SelectHeroMode` values.
    KAVO_FIELD(QList<int>, activeSelectHeroModes)

    void UpdateDefault() override { FollowMode(); }
    void UpdateView(const HeroResponse& /*hero*/) override { FollowMode(); }

private:
    void OnCreated() override;
    void FollowMode();
};

class HeroVisualExpBar : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(ProcessBar, expBar)

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;
};

/// One icon for each of the hero's stars.
class HeroVisualStartDisplayer : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(VisualQuantityDisplayer, startDisplayer)
    KAVO_FIELD(int, valueDefault)

    void UpdateDefault() override { startDisplayer->VisualDisplay(valueDefault); }
    void UpdateView(const HeroResponse& hero) override { startDisplayer->VisualDisplay(hero.star); }
};

/// Puts the picked hero's model on the stage whenever the card is redrawn.
class HeroVisualModel : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(ShowHeroModelRequestAsset, showHeroModelRequest)
    KAVO_FIELD(bool, recallAllHeroWhenReshow)

    void UpdateView(const HeroResponse& hero) override;
};

/// Writes one stat.
class HeroStatViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, valueText)

    void UpdateView(float value);
    void UpdateView(int currentValue, int maxValue);
    void UpdateViewPercent(float value);
};

/// The six stats of a hero.
class HeroVisualStatPanel : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(HeroStatViewer, intel)
    KAVO_REF(HeroStatViewer, growth)
    KAVO_REF(HeroStatViewer, baseDamage)
    KAVO_REF(HeroStatViewer, criticalDamage)
    KAVO_REF(HeroStatViewer, criticalRate)
    KAVO_REF(HeroStatViewer, farming)

    void UpdateDefault() override { UpdateView(defaultHero); }
    void UpdateView(const HeroResponse& hero) override;

    HeroResponse defaultHero;
};

} // namespace kavo

namespace kavo {

/// Shows on its card the hero that was last picked in a list, while the card's object is enabled.
class PickedHeroView : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, heroVisual)

private:
    void OnEnabled() override;
    void Refresh();
};

} // namespace kavo

namespace kavo {

/// Shows the heroes of a selection on the bus, such as "FusionHeroes", on cards, while its object is enabled.
class HeroSelectionCards : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, selection)
    KAVO_LIST(HeroVisual, heroVisuals)

private:
    void OnEnabled() override;
    void Refresh();
};

} // namespace kavo
