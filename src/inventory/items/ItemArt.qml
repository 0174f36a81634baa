pragma Singleton
import QtQuick
import Kavo

// The drawings of all that a player can own.
QtObject {
    readonly property FragmentArtSet fragments: FragmentArtSet {
        fragmentArtConfigs: ({
            customPairs: [
                [FragmentType.Pebran, "item/pebran"],
                [FragmentType.ExpCard, "item/fragment-exp-card"],
                [FragmentType.FusionStone, "item/fragment-fusion-stone"],
                [FragmentType.TrainingHouse, "item/fragment-training-house"],
                [FragmentType.NftCard, "item/fragment-nft-card"],
                [FragmentType.Land, "item/fragment-land"]
            ],
            defaultValue: "item/unknown"
        })
    }
    readonly property FragmentArtSet items: FragmentArtSet {
        fragmentArtConfigs: ({
            customPairs: [
                [FragmentType.ExpCard, "item/exp-card"],
                [FragmentType.FusionStone, "item/fusion-stone"],
                [FragmentType.TrainingHouse, "item/training-house"],
                [FragmentType.NftCard, "item/nft-card"],
                [FragmentType.Land, "item/land"]
            ],
            defaultValue: "item/unknown"
        })
    }
    readonly property FragmentArtSet boxes: FragmentArtSet {
        fragmentArtConfigs: ({
            customPairs: [
                [FragmentType.ExpCard, "item/box-exp-card"],
                [FragmentType.FusionStone, "item/box-fusion-stone"],
                [FragmentType.TrainingHouse, "item/box-training-house"],
                [FragmentType.NftCard, "item/box-nft-card"],
                [FragmentType.Land, "item/box-land"]
            ],
            defaultValue: "item/box"
        })
    }
    readonly property FragmentArtSet packs: FragmentArtSet {
        fragmentArtConfigs: ({
            customPairs: [
                [FragmentType.ExpCard, "item/pack-exp-card"],
                [FragmentType.FusionStone, "item/pack-fusion-stone"],
                [FragmentType.TrainingHouse, "item/pack-training-house"],
                [FragmentType.NftCard, "item/pack-nft-card"],
                [FragmentType.Land, "item/pack-land"]
            ],
            defaultValue: "item/pack"
        })
    }
    readonly property BoxItemTypeArtSet boxKinds: BoxItemTypeArtSet {
        boxItemTypeArtConfigs: ({ customPairs: [[BoxItemType.Box, "item/box"], [BoxItemType.Pack, "item/pack"]], defaultValue: "item/box" })
    }
    readonly property ItemInventoryBackgroundArtSet rarityTiles: ItemInventoryBackgroundArtSet {
        backgroundArtConfigs: ({
            customPairs: [1, 2, 3, 4, 5, 6].map(rarity => [rarity, "ui/rarity-tile-" + rarity]),
            defaultValue: ""
        })
    }
    readonly property ItemInventoryBackgroundArtSet rarityBadges: ItemInventoryBackgroundArtSet {
        backgroundArtConfigs: ({ customPairs: [1, 2, 3, 4, 5, 6].map(rarity => [rarity, "ui/rarity-" + rarity]), defaultValue: "" })
    }
    readonly property MaterialArtSet leaves: MaterialArtSet {
        fragmentArtConfigs: ({
            customPairs: [
                [MaterialType.GreenLeaf, "item/leaf-green"],
                [MaterialType.BlueLeaf, "item/leaf-blue"],
                [MaterialType.VioletLeaf, "item/leaf-violet"],
                [MaterialType.OrangeLeaf, "item/leaf-orange"],
                [MaterialType.RedLeaf, "item/leaf-red"],
                [MaterialType.TealLeaf, "item/leaf-teal"],
                [MaterialType.LemonLeaf, "item/leaf-lemon"],
                [MaterialType.PinkLeaf, "item/leaf-pink"]
            ],
            defaultValue: "item/unknown"
        })
    }
    readonly property FragmentRewardPriorityConfig rewardOrder: FragmentRewardPriorityConfig {
        fragmentRewardPriorities: [FragmentType.Land, FragmentType.NftCard, FragmentType.TrainingHouse,
                                   FragmentType.FusionStone, FragmentType.ExpCard, FragmentType.Pebran]
    }
}
