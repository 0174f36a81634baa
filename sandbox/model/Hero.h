#pragma once

#include "sandbox/model/Dice.h"
#include "sandbox/model/Rules.h"

#include <QJsonObject>

namespace kavo::sandbox {

/// A hero, known by the twelve digits of its six body parts.
struct Hero {
    enum State { Free, Bought, Selling, Burned, Pending, Staking, Breeding, ActiveTree };

    struct Part {
        int faction = 1;
        int skin = 1;
        int level = 1;
        int rarity = 1;
    };

    std::array<Part, 6> parts;
    int star = 1;
    int rarity = 1;
    int level = 1;
    int maxLevel = 1;
    /// Within the level; a full bar only at the star's cap.
    int exp = 0;
    int breedingsLeft = rules::BreedingLimit;
    int generation = 0;
    State state = Bought;

    static Hero Random(Dice& dice, int element, int star, int rarity, int level);

    qint64 Id() const;
    int Element() const { return parts[2].faction; }
    int Damage() const;
    double CritRate() const;
    double CritBoost() const;
    bool IsFitForFusion() const;
    void AddExp(int gain);
    /// The hero as PvP levels it: one star, with that star's cap.
    Hero ForPvp() const;
    /// `slot` is the place in the team, from 1, or 0 outside it.
    QJsonObject ToJson(int slot) const;
};

/// The power of a team whose main hero comes first.
int TeamPower(const QList<Hero>& team);

} // namespace kavo::sandbox
