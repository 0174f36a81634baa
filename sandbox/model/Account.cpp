/*
 * Keeps one player's holdings in order: it looks up heroes and trees, books drops and takes out
 * what is spent. Lookups and spendings go through Require, which must not return on failure, since
 * the code after it relies on the checked condition. Hero ids tie the hero list to both teams, so
 * adding keeps ids unique and removing mends the teams.
 */
#include "sandbox/model/Account.h"

#include "sandbox/Refusal.h"

#include <algorithm>

namespace kavo::sandbox {
namespace {

void Spend(int& balance, qint64 amount, const QString& errorText) {
    // Compares in 64 bits, so an amount too large for int is refused before the cast.
    Require(amount <= balance, errorText);
    balance -= static_cast<int>(amount);
}

} // namespace

bool Account::Owns(qint64 heroId) const {
    return std::ranges::find(heroes, heroId, &Hero::Id) != heroes.end();
}

Hero& Account::HeroWithId(qint64 id) {
    const auto hero = std::ranges::find(heroes, id, &Hero::Id);
    Require(hero != heroes.end(), "Hero not found");
    return *hero;
}

Tree& Account::TreeWithId(int id) {
    const auto tree = std::ranges::find(trees, id, &Tree::id);
    Require(tree != trees.end(), "Tree not found");
    return *tree;
}

Hero& Account::AddHero(Hero hero, Dice& dice) {
    while (Owns(hero.Id())) {
        // Keeps element, star, rarity and level, and rerolls the parts, from which the id is made.
        hero.parts = Hero::Random(dice, hero.Element(), hero.star, hero.rarity, hero.level).parts;
    }
    return heroes.emplace_back(hero);
}

void Account::RemoveHero(qint64 id) {
    heroes.removeIf([id](const Hero& hero) { return hero.Id() == id; });
    for (QList<qint64>* team : {&pveTeam, &pvpTeam}) {
        // The first id is the main hero: from {7, 8, 9}, removing 7 empties the team, while
        // removing 8 leaves {7, 9}.
        if (team->startsWith(id)) {
            team->clear();
        }
        team->removeAll(id);
    }
}

QList<Hero> Account::Team(const QList<qint64>& ids, Mode mode) {
    QList<Hero> team;
    for (const qint64 id : ids) {
        if (Owns(id)) {
            team.append(mode == Mode::Pvp ? HeroWithId(id).ForPvp() : HeroWithId(id));
        }
    }
    return team;
}

void Account::SpendPebran(qint64 amount) {
    Spend(pebran, amount, "Not enough pbrToken");
}

void Account::SpendVeko(qint64 amount) {
    Spend(veko, amount, "Not enough vekToken");
}

void Account::SpendEnergy(qint64 amount) {
    Spend(energy, amount, "Not enough energy");
}

void Account::Receive(const rules::Drop& drop) {
    switch (drop.type) {
    case rules::MissDrop:
        ++luckyPoints;
        break;
    case rules::VekoDrop:
        veko += drop.amount;
        break;
    case rules::PebranDrop:
        pebran += drop.amount;
        break;
    default:
        inventory.fragments[drop.type] += drop.amount;
    }
}

} // namespace kavo::sandbox
