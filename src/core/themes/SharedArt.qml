pragma Singleton
import QtQuick
import Kavo

// The art sets that several topics read: stars by rarity, medals of the first ranks, and the result flags.
QtObject {
    readonly property StarRarityArtSet stars: StarRarityArtSet {
        artConfigs: ({
                customPairs: [1, 2, 3, 4, 5, 6].map(rarity => [rarity, `ui/star-rarity-${rarity}`]),
                defaultValue: "icon/star-empty"
            })
    }
    readonly property LuckyOrimoRankArtSet medals: LuckyOrimoRankArtSet {
        rankArtConfigs: ({
                customPairs: [[1, "icon/medal-1"], [2, "icon/medal-2"], [3, "icon/medal-3"]],
                defaultValue: "icon/trophy"
            })
    }
    readonly property ResultFlagArtSet resultFlags: ResultFlagArtSet {
        victory: "battle/flag-victory"
        lose: "battle/flag-lose"
    }
}
