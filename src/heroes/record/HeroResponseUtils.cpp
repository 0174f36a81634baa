/*
 * Derives what the rest of the program needs from raw hero records: id, element, stats, experience
 * shown and team order. A record has no id field, so lookups work the id out from the body parts,
 * for each record they compare. Team helpers rely on selectedIndex, where 0 means not in the team.
 * Only AddFakeExp changes the record it is given.
 */
#include "heroes/record/HeroResponseUtils.h"

#include "engine/core/Saturate.h"
#include "heroes/record/HeroConfigs.h"
#include "heroes/record/HeroID.h"
#include "heroes/record/TeamSlots.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo::HeroResponseUtils {
namespace {

// If two heroes claim the same slot, the first in the list wins.
std::optional<HeroResponse> InSlot(const HeroList& heroes, int slot) {
    const auto found = std::ranges::find(heroes, slot, &HeroResponse::selectedIndex);
    return found == heroes.end() ? std::nullopt : std::optional(*found);
}

} // namespace

qint64 GetID(const HeroResponse& hero) {
    return HeroID::ConvertFromBodyPartsResponse(hero.bodyParts);
}

HeroElement GetElement(qint64 id) {
    // Position 4 is the third part's faction while every part number is one digit: 123456789012
    // gives 5, Fire. An id too short, such as 0, yields empty text, hence 0 and None.
    return static_cast<HeroElement>(QString::number(id).mid(BodyElementIndex, MainElementIndexLength).toInt());
}

HeroElement GetElement(const HeroResponse& hero) {
    return GetElement(GetID(hero));
}

HeroState GetState(const HeroResponse& hero) {
    return static_cast<HeroState>(hero.state);
}

float GetStatValue(const HeroResponse& hero, BodyPartIndex part) {
    switch (part) {
    case BodyPartIndex::Face:
        return hero.intel;
    case BodyPartIndex::Hair:
        return static_cast<float>(hero.growth);
    case BodyPartIndex::Body:
        return static_cast<float>(hero.baseDamage);
    case BodyPartIndex::FrontHand:
        return hero.farming;
    case BodyPartIndex::Leg:
        return hero.critDamageBoot + 1;
    case BodyPartIndex::Deco:
        return hero.critRate;
    default:
        return 0;
    }
}

int GetBreedingTime(const HeroResponse& hero) {
    // With a limit of 7 and 2 breedings left, the next one is the 6th. The sum is done in 64 bits
    // and then narrowed.
    return Saturate<int>(qint64{hero.breedingLimit} - hero.breeding + 1);
}

int GetRealHeroExp(const HeroResponse& hero) {
    // A level size of 0 is caught before the modulo. With a size of 100, 250 experience shows 50,
    // 200 shows 100 and 0 shows 0.
    const qint64 remainder = hero.expToUpLevel == 0 ? 0 : qint64{hero.exp} % hero.expToUpLevel;
    if (remainder != 0) {
        return static_cast<int>(remainder);
    }
    return hero.exp >= 2 ? hero.expToUpLevel : 0;
}

HeroResponse& AddFakeExp(HeroResponse& hero, int expAdd) {
    const qint64 levelSize = hero.expToUpLevel;
    if (levelSize <= 0) {
        return hero;
    }
    // Counting starts from the bar's value, not the raw total: size 100, exp 200 and a gain of 30
    // make 130, so one level up with 30 left.
    const qint64 exp = qint64{GetRealHeroExp(hero)} + expAdd;
    if (exp < levelSize) {
        hero.exp = Saturate<int>(exp);
        return hero;
    }
    const int listedCap = GameConfig().levelCapacityStar.GetMaxLevelAtStar(hero.star);
    // With no listed cap the hero's own level is the cap, so the preview fills the bar but does
    // not raise the level.
    const int cap = listedCap > 0 ? listedCap : hero.level;
    const qint64 level = hero.level + exp / levelSize;
    hero.level = static_cast<int>(std::min<qint64>(level, cap));
    // Passing the cap leaves a full bar: level 9, cap 10, size 100 and 250 experience reach 11, so
    // level 10 with 100. Landing exactly on the cap keeps the remainder.
    hero.exp = static_cast<int>(level > cap ? levelSize : exp % levelSize);
    return hero;
}

HeroResponse GetHeroInfo(const HeroList& heroes, qint64 id) {
    const auto found = std::ranges::find(heroes, id, GetID);
    return found == heroes.end() ? HeroResponse(id) : *found;
}

bool IsSelectedIndex(const HeroResponse& hero) {
    return hero.selectedIndex >= TeamSlots::minSelectedIndex && hero.selectedIndex <= TeamSlots::maxSlotSelected;
}

std::optional<HeroResponse> GetMainHero(const HeroList& heroes) {
    return InSlot(heroes, TeamSlots::mainHeroSelectedIndex);
}

HeroList GetSubHeroes(const HeroList& heroes) {
    HeroList supports;
    std::ranges::copy_if(heroes, std::back_inserter(supports), [](const HeroResponse& hero) {
        return hero.selectedIndex > TeamSlots::mainHeroSelectedIndex;
    });
    return supports;
}

HeroList GetSelectedHeroes(const HeroList& heroes) {
    HeroList team;
    std::ranges::copy_if(heroes, std::back_inserter(team), IsSelectedIndex);
    // The stable sort keeps list order between heroes that share a slot.
    std::ranges::stable_sort(team, {}, &HeroResponse::selectedIndex);
    return team;
}

HeroIds GetSelectedHeroIdDefaultValueIfNull(const HeroList& heroes) {
    HeroIds ids;
    std::ranges::transform(GetSelectedHeroes(heroes), std::back_inserter(ids), GetID);
    // Padding goes at the end, so heroes in slots 1 and 3 give {a, c, 0}. The max keeps a longer
    // team from being cut.
    ids.resize(std::max<qsizetype>(ids.size(), TeamSlots::maxSlotSelected), 0);
    return ids;
}

HeroIds GetStandardBattleHeroId(const HeroList& heroes) {
    HeroIds ids;
    for (int slot = 1; slot <= SelectHeroConfig::Current().StandardBattleHeroCount(); ++slot) {
        // An empty record has no body parts, so its id is 0 and marks the gap: slots 1 and 3
        // filled give {a, 0, c} for a count of 3.
        ids.append(GetID(InSlot(heroes, slot).value_or(HeroResponse())));
    }
    return ids;
}

} // namespace kavo::HeroResponseUtils
