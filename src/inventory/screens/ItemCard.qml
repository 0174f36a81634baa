import QtQuick
import Kavo

// A card of the item grid: an exp card, a fusion stone or a training house, on the colour of its rarity.
InventoryCell {
    id: card

    readonly property alias view: view

    component KindLayer: Item {
        property alias name: kindName.text

        z: -1
        anchors.fill: parent

        // Over the layer's tinted backdrop, which would otherwise fade it.
        CardName { id: kindName; z: 1 }
    }
    // The rarity's numeral on its badge, so that rarities differ by more than their colour.
    component RarityBadge: Picture {
        x: parent.width - width - Look.small
        y: Look.small
        z: 1
        width: 36
        height: 40

        OutlinedText { anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText; ItemInventoryRarityText {} }
    }
    component Backdrop: Picture {
        anchors { fill: parent; margins: Look.outline }
        borders: [18, 18, 18, 18]
        opacity: 0.55
    }

    ItemInventoryCoreView { id: view }
    ItemInventoryImage { image: card.picture; artSet: ItemArt.items }
    ItemInventoryActiveSetter {}
    ExpCardCoreViewSetter { expCardCoreView: expCard }
    FusionStoneCoreViewSetter { fusionStoneCoreView: fusionStone }
    TrainingHouseCoreViewSetter { trainingHouseCoreView: trainingHouse }

    KindLayer {
        name: "Exp Card"

        ItemInventoryActiveByTypeSetter { itemType: FragmentType.ExpCard }
        ExpCardCoreView { id: expCard }
        ExpCardEmitSelectEventButton { button: card }

        Backdrop { ExpCardRarityBackground { artSet: ItemArt.rarityTiles } }
        RarityBadge { ExpCardRarityBackground { artSet: ItemArt.rarityBadges } }
        InventoryHighlight { ExpCardActiveBySelect {} }
    }
    KindLayer {
        name: "Fusion Stone"

        ItemInventoryActiveByTypeSetter { itemType: FragmentType.FusionStone }
        FusionStoneCoreView { id: fusionStone }
        FusionStoneEmitSelectEventButton { button: card }

        Backdrop { FusionStoneRarityBackground { artSet: ItemArt.rarityTiles } }
        RarityBadge { FusionStoneRarityBackground { artSet: ItemArt.rarityBadges } }
        InventoryHighlight { FusionStoneActiveBySelect {} }
    }
    KindLayer {
        name: "Training House"

        ItemInventoryActiveByTypeSetter { itemType: FragmentType.TrainingHouse }
        TrainingHouseCoreView { id: trainingHouse }
        TrainingHouseEmitSelectEventButton { button: card }

        Backdrop { TrainingHouseRarityBackground { artSet: ItemArt.rarityTiles } }
        RarityBadge { TrainingHouseRarityBackground { artSet: ItemArt.rarityBadges } }
        InventoryHighlight { TrainingHouseActiveBySelect {} }
    }
}
