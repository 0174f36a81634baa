import QtQuick
import Kavo

// A tree of the farm as it stands: alive with its fruits, or dead. Hand trees to `view`.
Item {
    id: farmTree

    property real zoom: 1
    readonly property alias view: view

    implicitWidth: 320 * zoom
    implicitHeight: 360 * zoom

    DataCoreView { id: view }
    TreeNormalIconSetter { coreView: view; memberName: "isAlive"; normalTreeIcon: alive; deadTreeIcon: dead }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 * farmTree.zoom }
        width: 200 * farmTree.zoom
        height: 40 * farmTree.zoom
        sprite: "tree/plot"
        fit: FitMode.Stretch
    }
    Item {
        id: alive
        anchors.fill: parent

        Picture {
            anchors.fill: parent
            sprite: "tree/sapling"

            DataArtSetImageView { coreView: view; memberName: "element"; artSet: TreeArt.alive }
        }
        Item {
            id: fruits
            anchors.fill: parent

            FruitsTreeSetter { coreView: view; memberName: "canHarvest"; fruitsTreeIcon: fruits; normalTreeIcon: bare }
            Picture {
                id: silver
                anchors.fill: parent
                sprite: "tree/fruits-silver"

                DataActivateObjectView { coreView: view; memberName: "silver"; currentObject: silver }
            }
            Picture {
                id: gold
                anchors.fill: parent
                sprite: "tree/fruits-gold"

                DataActivateObjectView { coreView: view; memberName: "gold"; currentObject: gold }
            }
        }
        Item {
            id: bare
            x: parent.width * 0.3
            y: parent.height * 0.15
            width: parent.width * 0.4
            height: parent.height * 0.3

            ParticleEffect { sprites: ["fx/sparkle"]; count: 3; particleSize: 24 * farmTree.zoom; lifetime: 1.8; speed: 12; spread: 180; loop: true }
        }
    }
    Picture {
        id: dead
        anchors.fill: parent
        sprite: "tree/seed"

        DataArtSetImageView { coreView: view; memberName: "element"; artSet: TreeArt.dead }
    }
}
