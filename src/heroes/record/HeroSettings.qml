pragma Singleton
import QtQuick
import Kavo

// The tunable values of teams, fusion and breeding. An empty slot is the id 0.
QtObject {
    readonly property SelectHeroConfig selection: SelectHeroConfig {
        standardBattleHeroCount: 3
        standardBreedingHeroCount: 2
        standardFusionHeroCount: 2
    }
    readonly property BreedingConfig breeding: BreedingConfig { heroesNumberRequire: 2; minimumLevelRequire: 8 }
    readonly property ElementBuffConfig elementBuff: ElementBuffConfig {
        sameBossElement: 0.1
        mutualSubHeroFactor: 1
        nonMutualSubHeroFactor: 0.5
    }
}
