#pragma once

#include "engine/json/Record.h"

namespace kavo {

/// One hero as the server describes it. It has no id field: its body parts spell the id.
struct HeroResponse {
    struct BodyPart {
        int level = 0;
        int faction = 0;
        int skinId = 0;
        int id = 0;
        int rarity = 0;
        KAVO_JSON(level, faction, skinId, id, rarity)

        /// Takes the faction and the skin from two digits.
        BodyPart& SetPartId(QStringView digits);

        bool operator==(const BodyPart&) const = default;
    };

    HeroResponse() = default;
    /// A hero known by its id alone: body parts, and every number 0. Anything but an id gives an empty record.
    explicit HeroResponse(qint64 id);

    int level = 0;
    /// The highest level reached, up to which lost levels can be restored.
    int maxLevel = 0;
    int exp = 0;
    int expToUpLevel = 0;
    /// How many breedings are left.
    int breeding = 0;
    int breedingLimit = 0;
    int star = 0;
    float genes = 0;
    int faction = 0;
    int rarity = 0;
    int state = 0;
    int baseDamage = 0;
    float critDamageBoot = 0;
    float critRate = 0;
    float intel = 0;
    float farming = 0;
    int growth = 0;
    int selectedIndex = 0;
    int generation = 0;
    QList<BodyPart> bodyParts;
    KAVO_JSON(level, maxLevel, exp, expToUpLevel, breeding, breedingLimit, star, genes, faction, rarity, state,
              baseDamage, critDamageBoot, critRate, intel, farming, growth, selectedIndex, generation, bodyParts)

    HeroResponse Clone() const { return *this; }

    /// The most farm trees that one hero may be planted on.
    static constexpr int MaxCaringTrees = 5;

    /// Whether the hero is planted on a farm tree, and on how many.
    bool IsPlating() const { return CaringTreeCount() > 0; }
    int CaringTreeCount() const;
    bool CanCaringTree() const { return CaringTreeCount() < MaxCaringTrees; }

    bool operator==(const HeroResponse&) const = default;
};

using HeroList = QList<HeroResponse>;
/// A selection as the bus carries it: "BattleHeroes", "FusionHeroes" and "BreedingHeroes".
using HeroIds = QList<qint64>;

} // namespace kavo
