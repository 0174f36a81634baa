import QtQuick
import QtQuick.Layouts
import Kavo

// What PvP gave, as a row of tiles: the Pebran, the fragments and the leaves. Give `frame` its figures.
RowLayout {
    id: totals

    component LeafTile: ItemTile {
        id: tile

        readonly property alias view: view

        MaterialCoreView { id: view }
        MaterialItemImage { image: tile.picture; artSet: ItemArt.leaves }
        MaterialItemCountText { text: tile.label; textFormat: "x{0:N0}" }
    }

    component FragmentTile: ItemTile {
        id: tile

        readonly property alias view: view

        FragmentItemCoreView { id: view }
        FragmentItemImage { image: tile.picture; artSet: ItemArt.fragments }
        FragmentItemQuantityText { text: tile.label; textFormat: "x{0:N0}" }
    }

    property real tileSize: 120
    readonly property alias frame: frame

    spacing: Look.gap

    PvpTotalRewardFrame {
        id: frame
        pebranView: pebran.view
        fragments: [fragment.view, secondFragment.view]
        materials: [leaf.view, secondLeaf.view, thirdLeaf.view]
    }

    FragmentTile { id: pebran; objectName: "total Pebran"; implicitWidth: totals.tileSize; implicitHeight: totals.tileSize }
    FragmentTile { id: fragment; implicitWidth: totals.tileSize; implicitHeight: totals.tileSize }
    FragmentTile { id: secondFragment; implicitWidth: totals.tileSize; implicitHeight: totals.tileSize }
    LeafTile { id: leaf; implicitWidth: totals.tileSize; implicitHeight: totals.tileSize }
    LeafTile { id: secondLeaf; implicitWidth: totals.tileSize; implicitHeight: totals.tileSize }
    LeafTile { id: thirdLeaf; implicitWidth: totals.tileSize; implicitHeight: totals.tileSize }
}
