import QtQuick
import Kavo

// The farm's trees, standing in a row across the meadow; a tap on one selects it.
BaseScreen {
    id: screen

    TreeActiveSetter { firstTimePanel: nothing; treeFarmPanel: row }
    SelectTreePanel { scroller: list; emptyTreeListNote: note; treeCellViewTemplate: cell }

    Component {
        id: cell

        TapButton {
            id: button
            objectName: "tree " + plate.text

            TreeCellView { id: treeView; dataCoreView: farmTree.view }
            SelectTreeButton { owner: farmTree.view }
            TreeSelectedHighlight { coreView: farmTree.view; owner: farmTree.view; highlight: ring }

            Picture {
                id: ring
                anchors { horizontalCenter: parent.horizontalCenter; bottom: farmTree.bottom; bottomMargin: -4 }
                width: 170
                height: 170
                sprite: "fx/glow"
            }
            FarmTree {
                id: farmTree
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                zoom: 0.5
            }
            Plate {
                id: tended
                x: parent.width / 2 + 24
                y: 128
                width: 40
                height: 40
                radius: 20
                color: Look.safeLight

                DataActivateObjectView { coreView: farmTree.view; memberName: "TreeStatus"; currentObject: tended }
                Icon { anchors.centerIn: parent; size: 30; sprite: "icon/team" }
            }
            Plate {
                anchors { horizontalCenter: parent.horizontalCenter; top: farmTree.bottom; topMargin: -Look.small }
                width: 124
                height: 44
                color: ring.visible ? Look.accent : Look.paper

                Icon {
                    id: elementIcon
                    x: Look.small
                    anchors.verticalCenter: parent.verticalCenter
                    size: 30

                    TreeElementImage { element: elementIcon; treeElementArtSet: HeroArt.elementIcons }
                }
                Heading {
                    id: plate
                    anchors { fill: parent; leftMargin: 40; rightMargin: Look.small }
                    align: Qt.AlignHCenter
                    fontSize: Look.labelText

                    DataTextView { coreView: farmTree.view; memberNames: ["id"]; format: "#{0}" }
                }
            }
        }
    }

    Item { id: nothing }
    Item {
        id: row
        x: Look.margin
        y: screen.height / 2 - 170
        width: screen.width - 440 - 250 - 2 * Look.margin
        height: 250

        ScrollList {
            id: list
            objectName: "trees"
            anchors.fill: parent
            horizontal: true
            cellSize: 136
            spacing: 0
            padding: 0
            color: "transparent"
        }
        EmptyNote { id: note; anchors.centerIn: parent; text: "No trees yet"; icon: "tree/seed" }
    }
}
