#pragma once

#include "engine/json/Record.h"
#include "wallet/CoinCost.h"

namespace kavo::Config {

/// The rules of the support heroes' buff. Elements are `HeroElement` numbers.
struct SubHeroMutual {
    struct MutalGenerationRule {
        int main = 0;
        QString main_class;
        int support = 0;
        QString support_class;
        KAVO_JSON(main, main_class, support, support_class)
    };

    struct BuffRarityStar {
        int star = 0;
        float rarity_1 = 0;
        float rarity_2 = 0;
        float rarity_3 = 0;
        float rarity_4 = 0;
        float rarity_5 = 0;
        float rarity_6 = 0;
        KAVO_JSON(star, rarity_1, rarity_2, rarity_3, rarity_4, rarity_5, rarity_6)
    };

    QList<MutalGenerationRule> mutal_generation_rule;
    QList<BuffRarityStar> buff_rarity_star;
    KAVO_JSON(mutal_generation_rule, buff_rarity_star)

    float GetMutualBuff(int star, int rarity) const;
    bool IsSubHeroMutual(int mainHeroElement, int subHeroElement) const;
    float GetSubHeroMutualFactor(int mainElement, int subElement) const;
};

/// The highest level of a hero at each star.
struct LevelCapacityStar {
    struct LevelCapacityStarMember {
        QString star;
        QString level;
        KAVO_JSON(star, level)
    };

    QList<LevelCapacityStarMember> levelCapacityStar;
    KAVO_JSON(Key("level_capacity_star", levelCapacityStar))

    int GetMaxLevelAtStar(int star) const;
};

/// What it costs to win lost levels back.
struct RestoreLevel {
    struct Price {
        int star = 0;
        int max_level = 0;
        qint64 pebrans_per_level = 0;
        int min_level = 0;
        KAVO_JSON(star, max_level, pebrans_per_level, min_level)
    };

    QList<Price> restore_level_price;
    KAVO_JSON(restore_level_price)
};

/// The cost and effect of fusing up to each star. The lookups take the star that the hero has now.
struct Fusion {
    struct Price {
        QString star = "0";
        QString quantity_level_up_body_part = "0";
        QString max_level = "0";
        QString PEBRAN = "0";
        QString KAVO = "0";
        KAVO_JSON(star, quantity_level_up_body_part, max_level, PEBRAN, KAVO)
    };

    QList<Price> price;
    KAVO_JSON(price)

    Price GetNextPriceMemberAtStar(int star) const;
    CoinCost GetCostNextStar(int star) const;
    int GetNextLevelUpBodyPartCount(int star) const;
};

/// The cost of a hero's first breeding, of its second, and so on.
struct Breeding {
    struct Price {
        QString times;
        QString pebran;
        QString kavo;
        KAVO_JSON(times, pebran, kavo)
    };

    QList<Price> price;
    KAVO_JSON(price)

    CoinCost GetBreedingCost(int times) const;
};

} // namespace kavo::Config
