import QtQuick
import QtQuick.Layouts
import Kavo

// The farm of a player without a tree: what trees give, and the way to the fair.
Panel {
    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
    width: 640
    height: 470

    ColumnLayout {
        anchors { fill: parent; margins: 40; topMargin: 44; bottomMargin: parent.bottomInset }
        spacing: Look.gap

        Heading { Layout.alignment: Qt.AlignHCenter; text: "Plant to earn"; fontSize: Look.titleText }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.large

            Icon { size: 120; sprite: "tree/seed" }
            Icon { size: 120; sprite: "tree/sapling" }
            Icon { size: 140; sprite: "tree/wood" }
        }
        Sentence { text: "Buy a tree at the fair, plant a hero on it, and care for it to grow silver and gold fruits." }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.margin

            ActionButton { text: "How it works"; Opens { screen: UIId.TreeNftInfoPopup } }
            ActionButton {
                text: "Visit the fair"
                tone: "primary"

                GetTreeEventTime {}
                Opens { screen: UIId.TreeFunFair }
            }
        }
    }
}
