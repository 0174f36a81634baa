#pragma once

#include "engine/scene/SceneData.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroResponse.h"
#endif

namespace kavo {

/// The shape of the hero selections, and the rules of their id lists, in which one id marks an empty slot.
class SelectHeroConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(qint64, nonHeroId)
    KAVO_FIELD(int, standardBattleHeroCount)
    KAVO_FIELD(int, standardBreedingHeroCount)
    KAVO_FIELD(int, standardFusionHeroCount)

    /// The game manager's.
    static const SelectHeroConfig& Current();

    int StandardBattleHeroCount() const { return standardBattleHeroCount; }
    int StandardBreedingHeroCount() const { return standardBreedingHeroCount; }
    int StandardFusionHeroCount() const { return standardFusionHeroCount; }

    bool IsNotHero(qint64 id) const { return id == nonHeroId; }
    bool IsValidHeroID(qint64 id) const { return id != nonHeroId; }
    HeroIds CreateNonHeroList(int length) const { return HeroIds(length, nonHeroId); }
    HeroIds ValidIds(HeroIds ids) const;
    /// Fills the first empty slot, if there is one.
    HeroIds ReplaceNoneHeroBy(HeroIds ids, qint64 newHeroId) const;

    bool HaveMainHero(const HeroIds& ids) const { return IsValidHeroID(ids.value(0, nonHeroId)); }
    bool IsClearAllHero(const HeroIds& ids) const { return IsFullSelection(ids, 0); }
    /// Supports without a main hero are no selection.
    bool IsValidSelectedHeroes(const HeroIds& ids) const { return HaveMainHero(ids) || IsClearAllHero(ids); }
    bool IsFullSelection(const HeroIds& ids, int fullCount) const {
        return ids.size() - ids.count(nonHeroId) == fullCount;
    }
};

/// Who may breed, and how the parents' selection looks.
class BreedingConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(int, heroesNumberRequire)
    KAVO_FIELD(int, minimumLevelRequire)
    KAVO_FIELD(qint64, noneHeroId)

    /// The game manager's.
    static const BreedingConfig& Current();

    HeroIds NonHeroIds() const { return {noneHeroId, noneHeroId}; }
    qsizetype CountParents(const HeroIds& ids) const { return ids.size() - ids.count(noneHeroId); }
};

/// What matching elements are worth in a battle.
class ElementBuffConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(float, sameBossElement)
    KAVO_FIELD(float, mutualSubHeroFactor)
    KAVO_FIELD(float, nonMutualSubHeroFactor)
};

} // namespace kavo
