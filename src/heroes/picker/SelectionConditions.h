#pragma once

#include "heroes/record/HeroEnums.h"
#include "heroes/record/HeroResponse.h"

namespace kavo {

/// Whether the picker lets a hero be pressed in one selection mode.
class IHeroSelectSlotInteractableCondition {
public:
    virtual ~IHeroSelectSlotInteractableCondition() = default;

    /// The id is the hero's, worked out once by the caller.
    virtual bool CanInteractable(const HeroResponse& hero, qint64 id) const = 0;
    bool CanInteractable(const HeroResponse& hero) const;
};

class InteractableAlwaysTrueCondition : public IHeroSelectSlotInteractableCondition {
public:
    bool CanInteractable(const HeroResponse& /*hero*/, qint64 /*id*/) const override { return true; }
};

/// Free heroes, while the team has room.
class InteractableBasedHeroTeamCondition : public IHeroSelectSlotInteractableCondition {
public:
    bool CanInteractable(const HeroResponse& hero, qint64 id) const override;
};

/// Heroes with breedings left and the level for it, not yet picked, while a parent is missing.
class InteractableBasedBreedingCondition : public IHeroSelectSlotInteractableCondition {
public:
    static constexpr int NoneBreedingTime = 0;

    bool CanInteractable(const HeroResponse& hero, qint64 id) const override;
};

/// Heroes at the top of their star, not yet picked; a support must match the main hero's star and element.
class InteractableBasedFusionCondition : public IHeroSelectSlotInteractableCondition {
public:
    bool CanInteractable(const HeroResponse& hero, qint64 id) const override;
};

/// Heroes that have lost levels.
class InteractableBasedRestoreLevelsCondition : public IHeroSelectSlotInteractableCondition {
public:
    bool CanInteractable(const HeroResponse& hero, qint64 /*id*/) const override { return hero.level < hero.maxLevel; }
};

/// Who may be pressed in a mode.
const IHeroSelectSlotInteractableCondition& InteractableConditionOf(SelectHeroMode mode);
/// Who is listed in a mode: those that may be pressed in breeding, fusion and restoring, everyone otherwise.
const IHeroSelectSlotInteractableCondition& ListFilterOf(SelectHeroMode mode);
/// The roster's displayed heroes that the mode lists.
HeroList ListedHeroes(SelectHeroMode mode);

} // namespace kavo
