/*
 * Rolls heroes and derives their figures from the six parts. A part's faction and skin go into the
 * id, while its level and rarity add up to a grade that feeds the stats, such as body for damage
 * and hair for growth. These figures are worked out anew at each call, so a changed part shows at
 * once.
 */
#include "sandbox/model/Hero.h"

#include <QJsonArray>

namespace kavo::sandbox {
namespace {

// Indexes Hero::parts; Body must stay at 2, the place that Hero::Element reads.
enum BodySlot { Face, Hair, Body, Hand, Leg, Deco };

int Grade(const Hero& hero, BodySlot slot) {
    return hero.parts[slot].level + hero.parts[slot].rarity;
}

} // namespace

Hero Hero::Random(Dice& dice, int element, int star, int rarity, int level) {
    Hero hero;
    for (Part& part : hero.parts) {
        // The hero's own element comes up with a chance of 0.5 + 0.5 / 5 = 0.6.
        part.faction = dice.Chance(0.5) ? element : dice.Between(1, rules::Elements);
        part.skin = dice.Between(1, rules::Skins);
        part.level = dice.Between(1, star);
        part.rarity = dice.Between(std::max(1, rarity - 1), rarity);
    }
    // Overrides the roll, because the body's faction is the hero's element.
    hero.parts[Body].faction = element;
    hero.star = star;
    hero.rarity = rarity;
    hero.level = level;
    hero.maxLevel = level;
    hero.exp = dice.Between(1, 9) * rules::ExpPerLevel / 10;
    return hero;
}

qint64 Hero::Id() const {
    qint64 id = 0;
    for (const Part& part : parts) {
        // Gives each part two digits, the first part leading: faction 3 and skin 2 add 32. Level
        // and rarity stay out, so heroes that differ just in those share an id.
        id = id * 100 + part.faction * 10 + part.skin;
    }
    return id;
}

int Hero::Damage() const {
    return 400 + 60 * Grade(*this, Body);
}

double Hero::CritRate() const {
    return (10 + 2 * Grade(*this, Deco)) / 100.0;
}

double Hero::CritBoost() const {
    return (30 + 5 * Grade(*this, Leg)) / 100.0;
}

bool Hero::IsFitForFusion() const {
    return state == Bought && star < rules::TopStar && level == rules::LevelCap(star) && exp == rules::ExpPerLevel;
}

void Hero::AddExp(int gain) {
    const int cap = rules::LevelCap(star);
    // Counts from the start of level 1. At star 1, whose cap is 8, level 7 with 90 exp and a gain
    // of 30 makes 720, so level 8 with 20; a gain of 200 stops at 800, so level 8 with a full 100.
    const int total = std::min((level - 1) * rules::ExpPerLevel + exp + gain, cap * rules::ExpPerLevel);
    level = std::min(total / rules::ExpPerLevel + 1, cap);
    exp = total - (level - 1) * rules::ExpPerLevel;
    maxLevel = std::max(maxLevel, level);
}

Hero Hero::ForPvp() const {
    Hero hero = *this;
    hero.star = 1;
    for (Part& part : hero.parts) {
        part.level = 1;
    }
    // A hero above the cap lands on it with a full bar; a lower one keeps its level and exp.
    if (level > rules::LevelCap(1)) {
        hero.level = rules::LevelCap(1);
        hero.exp = rules::ExpPerLevel;
    }
    return hero;
}

QJsonObject Hero::ToJson(int slot) const {
    QJsonArray bodyParts;
    for (const Part& part : parts) {
        bodyParts.append(QJsonObject{{"id", bodyParts.size() + 1},
                                     {"faction", part.faction},
                                     {"skinId", part.skin},
                                     {"level", part.level},
                                     {"rarity", part.rarity}});
    }
    return {{"level", level},
            {"maxLevel", maxLevel},
            {"exp", exp},
            {"expToUpLevel", rules::ExpPerLevel},
            {"breeding", breedingsLeft},
            {"breedingLimit", rules::BreedingLimit},
            {"star", star},
            {"genes", (40 + 9 * rarity + Grade(*this, Face)) / 10.0},
            {"faction", Element()},
            {"rarity", rarity},
            {"state", state},
            {"baseDamage", Damage()},
            {"critDamageBoot", CritBoost()},
            {"critRate", CritRate()},
            {"intel", (10 + Grade(*this, Face)) / 10.0},
            {"farming", 3 * Grade(*this, Hand) / 100.0},
            {"growth", 4 * Grade(*this, Hair)},
            {"selectedIndex", slot},
            {"generation", generation},
            {"bodyParts", bodyParts}};
}

int TeamPower(const QList<Hero>& team) {
    if (team.isEmpty()) {
        return 0;
    }
    const Hero& main = team.first();
    double buff = 0;
    for (const Hero& support : team.sliced(1)) {
        const bool suits = rules::SuitedSupport[main.Element() - 1] == support.Element();
        buff += rules::SupportBuff(support.star, support.rarity) * (suits ? 1 : 0.5);
    }
    // A base of 860 with one suited support of star 3 and rarity 5 gives 860 * 1.08 = 928.8, so
    // 929.
    return qRound((main.Damage() + 4 * Grade(main, Hair) * main.level) * (1 + std::min(buff, rules::TopTeamBuff)));
}

} // namespace kavo::sandbox
