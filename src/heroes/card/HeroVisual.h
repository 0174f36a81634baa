#pragma once

#include "ui/views/MemberViews.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroResponseUtils.h"
#endif

namespace kavo {

using IHeroVisualMember = IMemberView<HeroResponse>;

/// The core of anything that shows one hero. In PvP its members get the hero as PvP levels it.
class HeroVisual : public CoreView<HeroResponse> {
    KAVO_COMPONENT
    /// False while the card is empty.
    KAVO_STATE(bool, hasHero, HasHero)

    /// The last record given, as it was given.
    const HeroResponse& Hero() const { return _hero; }

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;
    /// Shows the roster's hero; one that the player does not own by its parts alone, and id 0 as the empty card.
    void UpdateView(qint64 heroId);

    static HeroResponse GetHeroResponseInfoByMode(const HeroResponse& hero);

signals:
    void updateDefault();
    void updateView();

private:
    HeroResponse _hero;
};

/// The mode that the last window to open gave the hero picker.
SelectHeroMode CurrentSelectHeroMode();

} // namespace kavo
