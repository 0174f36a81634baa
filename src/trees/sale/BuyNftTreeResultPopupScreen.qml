import QtQuick
import QtQuick.Layouts
import Kavo

// The trees just bought, shown one at a time.
BasePopup {
    id: popup

    title: "New trees!"
    buttons: [
        ActionButton { id: next; text: "Next"; tone: "primary" },
        ActionButton {
            id: done
            text: "To the farm"
            tone: "primary"

            TreesOpened { button: done }
            Closes { screen: UIId.BuyNftTreeResultPopup }
            Closes { screen: UIId.TreeFunFair }
        }
    ]

    OpenNewTreePopup { cellView: cell; note: note; openButton: next; closeButton: done; textNoteFormat: "{0} more to see"; textDefault: "That is all of them!" }

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 260
        implicitHeight: 280

        TreeCellView { id: cell; dataCoreView: tree.view }

        Icon { anchors.centerIn: parent; size: 320; sprite: "fx/rays" }
        FarmTree { id: tree; anchors.centerIn: parent; zoom: 0.75 }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.medium

        Icon { id: element; size: 40; TreeElementImage { coreView: cell; element: element; treeElementArtSet: HeroArt.elementIcons } }
        Heading {
            id: name
            objectName: "new tree"
            fontSize: Look.headingText

            DataTextView { coreView: tree.view; text: name; memberNames: ["id"]; format: "Tree #{0}" }
        }
        Caption {
            id: rate
            color: Look.ink

            TreeRatityRateText { coreView: cell; text: rate; textFormat: "Rate x{0}" }
        }
    }
    Caption {
        id: kind
        objectName: "new tree element"
        Layout.alignment: Qt.AlignHCenter
        color: Look.ink

        DataDetailView { coreView: tree.view; text: kind; memberName: "element"; detailSet: HeroArt.elementTexts; format: "{0} tree" }
    }
    Sentence { id: note; objectName: "reveal note"; color: Look.soft }
}
