pragma Singleton
import QtQuick
import Kavo

// Which drawing and which words go with each element, rarity and body part.
QtObject {
    id: art

    // In the order of `HeroElement`, from Metal on.
    readonly property var elementNames: ["metal", "wood", "water", "earth", "fire"]

    // The two versions of one body part in every element, as pairs of key and drawing.
    function drawings(slot: int, name: string, side: string): var {
        const pairs = []
        art.elementNames.forEach((element, index) => {
            for (const version of [1, 2]) {
                pairs.push([`${slot}${index + 1}${version}${side}`, `hero/${name}-${element}-${version}`])
            }
        })
        return pairs
    }

    function byElement(prefix: string, fallback: string): var {
        return { customPairs: art.elementNames.map((name, index) => [index + 1, prefix + name]), defaultValue: fallback }
    }

    // An unknown rarity looks like the lowest.
    function byRarity(prefix: string): var {
        return { customPairs: [1, 2, 3, 4, 5, 6].map(rarity => [rarity, prefix + rarity]), defaultValue: prefix + 1 }
    }

    // Takes one value for each slot, from the face on.
    function bySlot(values: var, fallback: string): var {
        return { customPairs: values.map((value, index) => [index + 1, value]), defaultValue: fallback }
    }

    readonly property ElementArtSet elementIcons: ElementArtSet { elementArts: art.byElement("icon/element-", "") }
    readonly property ElementArtSet elementDiscs: ElementArtSet { elementArts: art.byElement("ui/disc-", "ui/disc-none") }
    readonly property ElementLocallizeSet elementTexts: ElementLocallizeSet {
        elementNames: ({ customPairs: [[Element.Metal, "Metal"], [Element.Wood, "Wood"], [Element.Water, "Water"],
                                       [Element.Earth, "Earth"], [Element.Fire, "Fire"]], defaultValue: "-" })
    }
    readonly property VortexesArtConfig vortexes: VortexesArtConfig { vortexArtPairs: art.byElement("battle/hit-", "fx/ring") }

    readonly property HeroRarityArtSet cardFaces: HeroRarityArtSet { levelBackgroundArtPairs: art.byRarity("ui/hero-card-") }
    readonly property HeroRarityArtSet rarityBadges: HeroRarityArtSet { levelBackgroundArtPairs: art.byRarity("ui/rarity-") }
    readonly property RarityArtConfig partBackgrounds: RarityArtConfig {
        mainBackgrounds: HeroRarityArtSet { levelBackgroundArtPairs: art.byRarity("ui/rarity-tile-") }
        levelBackgrounds: art.rarityBadges
    }
    readonly property GenerationArtSet generationPlates: GenerationArtSet { generationArtPairs: art.byRarity("ui/rarity-tile-") }
    readonly property GenerationFormatConfig generationFormats: GenerationFormatConfig {
        specificPairs: ({ customPairs: [[0, "Origin"]], defaultValue: "Gen {0}" })
    }

    // By body part, from the face on.
    readonly property var statIconSprites: ["icon/eye", "icon/exp", "icon/sword", "icon/pebran", "icon/power", "icon/clover"]
    readonly property var statNameTexts: ["Intellect", "Growth", "Damage", "Farming", "Crit power", "Crit rate"]
    readonly property BodyPartRepresentArtSet statIcons: BodyPartRepresentArtSet {
        artConfig: art.bySlot(art.statIconSprites, "item/unknown")
    }
    readonly property BodyPartLocalizeSet statNames: BodyPartLocalizeSet {
        bodyPartLocalizeConfig: art.bySlot(art.statNameTexts, "-")
    }
    readonly property BodyPartFormatSet statFormats: BodyPartFormatSet {
        bodyPartFormatConfig: art.bySlot(["{0:0.##}", "{0:0.##}", "{0:0.##}", "{0:P1}", "{0:P1}", "{0:P1}"], "{0}")
    }
    readonly property BodyPartArtSet bodyParts: BodyPartArtSet {
        artSet: ({ customPairs: [
            ...art.drawings(1, "face", ""), ...art.drawings(2, "hair", ""), ...art.drawings(3, "body", ""),
            ...art.drawings(4, "front-hand", "_0"), ...art.drawings(4, "back-hand", "_1"),
            ...art.drawings(5, "legs", ""), ...art.drawings(6, "deco", "")
        ] })
    }
}
