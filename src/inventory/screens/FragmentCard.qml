import QtQuick
import Kavo

// A card of the fragment grid.
InventoryCell {
    id: card

    readonly property alias view: view

    FragmentItemCoreView { id: view }
    FragmentItemEmitSelectEventButton { button: card }
    FragmentItemImage { image: card.picture; artSet: ItemArt.fragments }
    FragmentItemCountText { text: card.label; textFormat: "x{0:N0}" }
    FragmentItemNameText { text: card.nameLabel }
    FragmentItemCoreViewActiveSetter {}

    InventoryHighlight { FragmentItemActiveBySelect {} }
}
