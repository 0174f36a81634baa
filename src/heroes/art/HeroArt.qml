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

    readonly property BodyPartArtSet bodyParts: BodyPartArtSet {
        artSet: ({ customPairs: [
            ...art.drawings(1, "face", ""), ...art.drawings(2, "hair", ""), ...art.drawings(3, "body", ""),
            ...art.drawings(4, "front-hand", "_0"), ...art.drawings(4, "back-hand", "_1"),
            ...art.drawings(5, "legs", ""), ...art.drawings(6, "deco", "")
        ] })
    }
}
