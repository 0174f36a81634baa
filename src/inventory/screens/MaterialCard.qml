import QtQuick
import Kavo

// A card of the leaf grid.
InventoryCell {
    id: card

    readonly property alias view: view

    MaterialCoreView { id: view }
    MaterialItemEmitSelectEventButton { button: card }
    MaterialItemImage { image: card.picture; artSet: ItemArt.leaves }
    MaterialItemCountText { text: card.label; textFormat: "x{0:N0}" }
    MaterialItemNameText { text: card.nameLabel }
    MaterialCoreViewActiveSetter {}

    InventoryHighlight { MaterialItemActiveBySelect {} }
}
