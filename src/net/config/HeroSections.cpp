/*
 * Answers questions about hero rules by finding a row of a config table and reading its columns.
 * Where a table keeps its star or times as text, the number asked for is turned into text to match
 * it.
 */
#include "net/config/HeroSections.h"

#include "net/config/Rows.h"

namespace kavo::Config {

float SubHeroMutual::GetMutualBuff(int star, int rarity) const {
    const BuffRarityStar row = FirstRow(buff_rarity_star, &BuffRarityStar::star, star);
    const QList buffs = {row.rarity_1, row.rarity_2, row.rarity_3, row.rarity_4, row.rarity_5, row.rarity_6};
    // Rarity counts from 1: rarity 1 reads index 0, while 0 or 7 falls outside the list and gives
    // 0.
    return buffs.value(qsizetype{rarity} - 1);
}

bool SubHeroMutual::IsSubHeroMutual(int mainHeroElement, int subHeroElement) const {
    return FirstRow(mutal_generation_rule, &MutalGenerationRule::main, mainHeroElement).support == subHeroElement;
}

float SubHeroMutual::GetSubHeroMutualFactor(int mainElement, int subElement) const {
    return IsSubHeroMutual(mainElement, subElement) ? 1.0f : 0.5f;
}

int LevelCapacityStar::GetMaxLevelAtStar(int star) const {
    return NumberIn(FirstRow(levelCapacityStar, &LevelCapacityStarMember::star, QString::number(star)).level);
}

Fusion::Price Fusion::GetNextPriceMemberAtStar(int star) const {
    // Star 4 looks up row 5. Widening first keeps the addition from overflowing at the largest
    // int.
    return FirstRow(price, &Price::star, QString::number(qint64{star} + 1));
}

CoinCost Fusion::GetCostNextStar(int star) const {
    const Price row = GetNextPriceMemberAtStar(star);
    return {NumberIn(row.PEBRAN), NumberIn(row.KAVO)};
}

int Fusion::GetNextLevelUpBodyPartCount(int star) const {
    return NumberIn(GetNextPriceMemberAtStar(star).quantity_level_up_body_part);
}

CoinCost Breeding::GetBreedingCost(int times) const {
    // Zero times skips the table and uses a blank row.
    const Price row = times == 0 ? Price() : FirstRow(price, &Price::times, QString::number(times));
    return {NumberIn(row.pebran), NumberIn(row.kavo)};
}

} // namespace kavo::Config
