import QtQuick
import QtQuick.Layouts
import Kavo

// One reward of an opening of mystery chests.
Plate {
    component Reward: RowLayout {
        id: reward

        property alias icon: tile.icon
        property alias name: caption.text
        readonly property alias view: view
        readonly property alias tile: tile

        spacing: Look.gap

        FragmentItemCoreView { id: view }
        FragmentItemQuantityText { text: tile.label; textFormat: "x{0:N0}" }

        ItemTile { id: tile; implicitWidth: 100; implicitHeight: 100 }
        Heading { id: caption; Layout.fillWidth: true; fontSize: Look.headingText }
    }

    LogMysteryChestCellView {
        timeText: time
        pebranView: pebran.view
        vekoView: veko.view
        luckyPoint: miss.view
        fragment: fragment.view
    }

    ColumnLayout {
        anchors { fill: parent; margins: Look.medium; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.tiny

        Caption { id: time; Layout.fillWidth: true; fontSize: Look.captionText }
        Reward { id: pebran; icon: "item/pebran"; name: "Pebran" }
        Reward { id: veko; icon: "item/veko"; name: "VeKo" }
        Reward { id: miss; icon: "item/miss"; name: "Chests that held nothing" }
        Reward {
            id: fragment
            name: "Fragments"

            FragmentItemImage { image: fragment.tile.picture; artSet: ItemArt.fragments }
        }
    }
}
