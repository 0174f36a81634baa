pragma Singleton
import QtQuick
import Kavo

// The drawings of the farm: a tree of each element, alive and dead.
QtObject {
    id: art

    function byElement(suffix: string, fallback: string): var {
        return { customPairs: HeroArt.elementNames.map((name, index) => [index + 1, `tree/${name}${suffix}`]), defaultValue: fallback }
    }

    readonly property ElementArtSet alive: ElementArtSet { elementArts: art.byElement("", "tree/sapling") }
    readonly property ElementArtSet dead: ElementArtSet { elementArts: art.byElement("-dead", "tree/seed") }
    readonly property TreeDeactivateButtonArtSet plantIcons: TreeDeactivateButtonArtSet {
        statusArts: ({ customPairs: [[TreeStatus.Active, "icon/minus"], [TreeStatus.Inactive, "icon/plus"]], defaultValue: "icon/plus" })
    }
}
