import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    id: page

    title: "Boxes"
    navigator: UIId.InventoryNavigator
    buttons: [
        ActionButton {
            objectName: "open box"
            text: "Open box"
            tone: "primary"

            BoxItemActiveByTypeSetter { coreView: detail.view; boxItemType: BoxItemType.Box }
            ButtonInteractableByInsufficientBalanceSetter { coreView: detail.view; boxItemType: BoxItemType.Box }
            OpenConfirmUnboxButton {}
        },
        ActionButton {
            objectName: "unpack"
            text: "Unpack"
            tone: "primary"

            BoxItemActiveByTypeSetter { coreView: detail.view; boxItemType: BoxItemType.Pack }
            ButtonInteractableByInsufficientBalanceSetter { coreView: detail.view; boxItemType: BoxItemType.Pack }
            OpenConfirmUnpackButton {}
        }
    ]

    BoxInventoryPopupController { screenId: ScreenID.BoxInventory }
    LoadInventoryHandler {}
    BoxPanelViewer { listScroller: grid; boxTemplate: row }
    BoxItemDefaultSelect {}
    SelectedBoxItemHandler { selectedCoreView: detail.view }
    UnboxEventHandler { goToScreen: ScreenID.FragmentUnbox }
    UnpackEventHandler { goToScreen: ScreenID.FragmentUnpack }
    InventoryActionOutcome {
        title: unboxed.titleLabel
        summary: unboxedCounts
        actionEventName: "FAKE_UNBOX"
        firstCount: BagCount.Boxes
        firstName: "Boxes of this kind"
    }
    InventoryActionOutcome {
        title: unpacked.titleLabel
        summary: unpackedCounts
        actionEventName: "FAKE_UNPACKs"
        firstCount: BagCount.Packs
        firstName: "Packs"
        secondCount: BagCount.Fragments
        secondName: "Land fragments"
    }
    BusListener {
        eventName: "FAKE_UNBOX"
        onHeard: {
            unboxing.Node.active = false
            unboxed.Node.active = true
        }
    }
    BusListener {
        eventName: "FAKE_UNPACKs"
        onHeard: {
            unpacking.Node.active = false
            unpacked.Node.active = true
        }
    }

    Component {
        id: row

        Item {
            BoxItemCellViewGroup { boxItemCoreViews: [a.view, b.view, c.view] }
            Row {
                spacing: Look.small

                BoxCard { id: a }
                BoxCard { id: b }
                BoxCard { id: c }
            }
        }
    }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        InventoryGrid { id: grid; emptyText: "No boxes or packs yet. Assemble fragments into boxes." }
        BoxDetail { id: detail }
    }

    InventoryActionDialog {
        id: unboxing
        objectName: "unbox panel"
        over: page
        title: "Open the box?"
        buttons: [
            ActionButton { text: "Cancel"; onClicked: unboxing.Node.active = false },
            ActionButton { objectName: "open it"; text: "Open"; tone: "primary"; UnboxButton {} }
        ]

        ConfirmUnboxPanel {}
        BoxItemImage { coreView: detail.view; image: unboxing.picture; artSet: ItemArt.boxes }
        Sentence { text: "What it holds goes to your bag." }
        Well {
            InfoRow { id: unboxPebran; name: "Pebran"; icon: "icon/pebran"; BoxItemTokenText { coreView: detail.view; text: unboxPebran.label; formatString: "{0:N0}" } }
            InfoRow { id: unboxKavo; name: "Kavo"; icon: "icon/kavo"; BoxItemTokenText { coreView: detail.view; text: unboxKavo.label; moneyType: BoxItemMoneyType.Kavo; formatString: "{0:N0}" } }
        }
    }
    InventoryActionDialog {
        id: unpacking
        objectName: "unpack panel"
        over: page
        title: "Unpack?"
        buttons: [
            ActionButton { text: "Cancel"; onClicked: unpacking.Node.active = false },
            ActionButton { objectName: "unpack it"; text: "Unpack"; tone: "primary"; UnpackButton {} }
        ]

        ConfirmUnpackPanel {}
        BoxItemImage { coreView: detail.view; image: unpacking.picture; artSet: ItemArt.packs }
        Sentence { text: "The land fragments of a pack go back to your bag." }
        Well {
            InfoRow { id: unpackPebran; name: "Pebran"; icon: "icon/pebran"; BoxItemTokenText { coreView: detail.view; text: unpackPebran.label; boxItemType: BoxItemType.Pack; formatString: "{0:N0}" } }
            InfoRow { id: unpackKavo; name: "Kavo"; icon: "icon/kavo"; BoxItemTokenText { coreView: detail.view; text: unpackKavo.label; boxItemType: BoxItemType.Pack; moneyType: BoxItemMoneyType.Kavo; formatString: "{0:N0}" } }
        }
    }
    InventoryActionDialog {
        id: unboxed
        objectName: "unboxed"
        over: page
        Node.active: false
        buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: unboxed.Node.active = false }

        BoxActionResultPanel { icon: unboxed.picture; fragmentArtSet: ItemArt.items }
        Sentence { id: unboxedCounts; objectName: "unboxed counts" }
        Sentence { text: "The server opens the box. Your bag shows what it holds."; color: Look.soft }
    }
    InventoryActionDialog {
        id: unpacked
        objectName: "unpacked"
        over: page
        Node.active: false
        buttons: ActionButton { text: "OK"; tone: "primary"; onClicked: unpacked.Node.active = false }

        BoxActionResultPanel { boxItemType: BoxItemType.Pack; icon: unpacked.picture; fragmentArtSet: ItemArt.fragments }
        Sentence { id: unpackedCounts; objectName: "unpacked counts" }
        Sentence { text: "The server undoes the pack. Your bag shows what it holds."; color: Look.soft }
    }
}
