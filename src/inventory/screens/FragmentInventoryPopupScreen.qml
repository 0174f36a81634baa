import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    id: page

    title: "Fragments"
    navigator: UIId.InventoryNavigator
    buttons: [
        ActionButton {
            id: pack
            objectName: "pack"
            text: "Pack"

            FragmentItemActiveByTypeSetter { coreView: detail.view; types: [FragmentType.Land] }
            PackButtonActiveSetter { coreView: detail.view; fragmentMultiple: 10 }
            OpenConfirmFragmentPackPanelByButton {}
        },
        ActionButton {
            id: assemble
            objectName: "assemble"
            text: "Assemble"
            tone: "primary"

            FragmentAssembleButtonInteractSetter { coreView: detail.view }
            OpenConfirmFragmentAssemblePanelByButton {}
        }
    ]

    FragmentInventoryPopupController { screenId: ScreenID.FragmentInventory }
    LoadInventoryHandler {}
    FragmentPanelViewer { listScroller: grid; fragmentTemplate: row }
    FragmentItemDefaultSelect {}
    SelectedFragmentItemHandler { selectedCoreView: detail.view }
    FragmentAssembleHandler { goToScreen: ScreenID.FragmentAssemble }
    FragmentPackHandler { goToScreen: ScreenID.FragmentPack }
    BusListener { eventName: "FAKE_ASSEMBLE_FRAGMENT"; onHeard: assembled.Node.active = true }
    InventoryActionOutcome {
        title: assembled.titleLabel
        summary: assembledCounts
        actionEventName: "FAKE_ASSEMBLE_FRAGMENT"
        firstName: "Fragments"
        secondCount: BagCount.Boxes
        secondName: "Boxes"
    }
    InventoryActionOutcome {
        title: packed.titleLabel
        summary: packedCounts
        actionEventName: "FAKE_PACK_FRAGMENT"
        firstName: "Land fragments"
        secondCount: BagCount.Packs
        secondName: "Packs"
    }
    BusListener { eventName: "FAKE_PACK_FRAGMENT"; onHeard: packed.Node.active = true }

    Component {
        id: row

        Item {
            FragmentItemCellViewGroup { fragmentItemCoreViews: [a.view, b.view, c.view] }
            Row {
                spacing: Look.small

                FragmentCard { id: a }
                FragmentCard { id: b }
                FragmentCard { id: c }
            }
        }
    }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        InventoryGrid {
            id: grid

            Label {
                anchors.centerIn: parent
                width: 320
                fontFamily: Look.readingFont
                fontSize: Look.labelText
                color: Look.soft
                align: Qt.AlignHCenter
                wrap: true

                ItemInventoryEmptyListText { itemType: ItemType.Fragment; emptyListString: "No fragments yet. Battles and chests give them." }
            }
        }
        FragmentDetail { id: detail; Layout.fillWidth: true }
    }

    InventoryActionDialog {
        id: assembling
        objectName: "assemble panel"
        over: page
        title: "Assemble?"
        icon: "item/box"
        buttons: [
            ActionButton { id: notAssembling; text: "Cancel" },
            ActionButton { id: assembleNow; text: "Assemble"; tone: "primary" }
        ]

        ConfirmFragmentAssemblePanel { okButton: assembleNow; cancelButton: notAssembling }
        FragmentItemImage { coreView: detail.view; image: assembling.picture; artSet: ItemArt.boxes }
        Sentence {
            FragmentItemCombineProcessText { coreView: detail.view; textFormat: "Join {1} of your {0} fragments into a box?"; defaultString: "-" }
        }
        Well {
            InfoRow { id: assemblePebran; name: "Pebran"; icon: "icon/pebran"; FragmentItemAssemblePebranText { coreView: detail.view; text: assemblePebran.label } }
            InfoRow { id: assembleKavo; name: "Kavo"; icon: "icon/kavo"; FragmentItemAssembleKavoText { coreView: detail.view; text: assembleKavo.label } }
        }
    }
    InventoryActionDialog {
        id: packing
        objectName: "pack panel"
        over: page
        title: "Pack?"
        icon: "item/pack-land"
        buttons: [
            ActionButton { id: notPacking; text: "Cancel" },
            ActionButton {
                id: packNow
                text: "Pack"
                tone: "primary"

                FragmentPackButtonInteractSetter { coreView: detail.view; slider: packs; fragmentMultiple: 10 }
            }
        ]

        ConfirmFragmentPackPanel { okButton: packNow; cancelButton: notPacking }
        Sentence { text: `Packs of 10 land fragments: ${packs.value + 1}` }
        Sentence { text: "The count only checks what you can pay: the server decides how many it packs."; color: Look.soft; fontSize: Look.captionText }
        SliderBar {
            id: packs
            objectName: "packs"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 440
            maxValue: 9
            wholeNumbers: true

            FragmentPackageSliderReset { coreView: detail.view }
        }
        Well {
            InfoRow { id: packPebran; name: "Pebran a pack"; icon: "icon/pebran"; FragmentItemPackPebranText { coreView: detail.view; text: packPebran.label } }
            InfoRow { id: packKavo; name: "Kavo a pack"; icon: "icon/kavo"; FragmentItemPackKavoText { coreView: detail.view; text: packKavo.label } }
        }
        Sentence {
            text: "Not enough for that many packs."
            color: Look.loss

            InsufficientBalancePackActiveSetter { coreView: detail.view; slider: packs; fragmentMultiple: 10 }
        }
    }
    InventoryActionDialog {
        id: assembled
        objectName: "assembled"
        over: page
        Node.active: false
        buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: assembled.Node.active = false }

        FragmentAssemblePanel { icon: assembled.picture; fragmentArtSet: ItemArt.boxes }
        Sentence { id: assembledCounts; objectName: "assembled counts" }
        Sentence { text: "The server makes the box. Your bag shows what it holds."; color: Look.soft }
    }
    InventoryActionDialog {
        id: packed
        objectName: "packed"
        over: page
        Node.active: false
        buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: packed.Node.active = false }

        FragmentPackPanel { icon: packed.picture; fragmentArtSet: ItemArt.packs; quantityText: size }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.small

            Sentence { Layout.fillWidth: false; text: "Land fragments in each pack:" }
            Heading { id: size; text: "-" }
        }
        Sentence { id: packedCounts; objectName: "packed counts" }
        Sentence { text: "The server makes the packs. Your bag shows what it holds."; color: Look.soft }
    }
}
