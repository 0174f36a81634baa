import QtQuick
import QtQuick.Layouts
import Kavo

// The picked fragments: what they are, and how near they are to a box.
InventoryDetailWell {
    id: detail

    readonly property alias view: view

    FragmentItemCoreView { id: view }
    EmptyNote {
        anchors.centerIn: parent
        width: parent.width
        icon: "icon/bag"
        text: "No fragment picked."

        FragmentItemCoreViewActiveSetter { activeDefault: true; activeWhenUpdateView: false }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Look.small

        FragmentItemCoreViewActiveSetter {}

        InventoryDetailHeader {
            id: header

            FragmentItemImage { image: header.picture; artSet: ItemArt.fragments }
            FragmentItemNameText { text: header.nameLabel; stringDefault: "-" }
            FragmentItemCountText { text: header.countLabel; textFormat: "x{0:N0}" }
        }
        Sentence {
            align: Qt.AlignLeft
            fontSize: Look.hudText

            FragmentItemDescriptionText {}
        }
        InfoRow {
            id: progress
            objectName: "combine"
            name: "For a box"

            FragmentItemCombineProcessText { text: progress.label }
            FragmentItemHighlightProcessCombineText { text: progress.label; colorDefault: Look.ink; colorHighLight: Look.gain }
        }
        Sentence {
            text: "Not enough to assemble."
            align: Qt.AlignLeft
            fontSize: Look.hudText
            color: Look.loss

            FragmentItemInsufficientBalanceActiveSetter {}
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: fewForPack.implicitHeight

            FragmentItemActiveByTypeSetter { types: [FragmentType.Land] }

            Sentence {
                id: fewForPack
                width: parent.width
                text: "A pack takes 10."
                align: Qt.AlignLeft
                fontSize: Look.hudText
                color: Look.loss

                InsufficientBalanceFragmentsActiveSetter { fragmentMultiple: 10 }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
