import QtQuick
import QtQuick.Layouts
import Kavo

// The picked box or packs: what they hold, and what opening them costs.
InventoryDetailWell {
    readonly property alias view: view

    BoxItemCoreView { id: view }

    EmptyNote {
        anchors.centerIn: parent
        width: parent.width
        icon: "item/box"
        text: "No box picked."

        BoxItemCoreViewActiveSetter { activeDefault: true; activeWhenUpdateView: false }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Look.small

        BoxItemCoreViewActiveSetter {}

        InventoryDetailHeader {
            id: header

            Icon {
                anchors.centerIn: parent
                size: 96

                BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Box }
                BoxItemImage { artSet: ItemArt.boxes }
            }
            Icon {
                anchors.centerIn: parent
                size: 96

                BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Pack }
                BoxItemImage { artSet: ItemArt.packs }
            }
        }
        RowLayout {
            spacing: Look.small

            Icon { size: 36; BoxItemTitleImage { artSet: ItemArt.boxKinds; spriteDefault: "item/box" } }
            Heading {
                objectName: "picked name"
                Layout.fillWidth: true
                wrap: true
                fontSize: Look.labelText

                BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Box }
                BoxItemNameText { textFormat: "{0} Box" }
            }
            Heading {
                Layout.fillWidth: true
                wrap: true
                fontSize: Look.labelText

                BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Pack }
                BoxItemNameText { textFormat: "{0} Pack" }
            }
        }
        Sentence {
            align: Qt.AlignLeft
            fontSize: Look.hudText

            BoxItemDescriptionText {}
        }
        InfoRow { id: held; objectName: "packs held"; name: "Packs"; BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Pack } BoxItemQuantityText { text: held.label; textFormat: "x{0:N0}" } }
        ColumnLayout {
            objectName: "box price"
            spacing: Look.tiny

            BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Box }

            Caption { text: "To open" }
            RowLayout {
                spacing: Look.gap

                Amount { id: boxPebran; icon: "icon/pebran"; BoxItemTokenText { text: boxPebran.label; boxItemType: BoxItemType.Box; formatString: "{0:N0}" } }
                Amount { id: boxKavo; icon: "icon/kavo"; BoxItemTokenText { text: boxKavo.label; boxItemType: BoxItemType.Box; moneyType: BoxItemMoneyType.Kavo; formatString: "{0:N0}" } }
            }
        }
        ColumnLayout {
            objectName: "pack price"
            spacing: Look.tiny

            BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Pack }

            Caption { text: "To unpack" }
            RowLayout {
                spacing: Look.gap

                Amount { id: packPebran; icon: "icon/pebran"; BoxItemTokenText { text: packPebran.label; boxItemType: BoxItemType.Pack; formatString: "{0:N0}" } }
                Amount { id: packKavo; icon: "icon/kavo"; BoxItemTokenText { text: packKavo.label; boxItemType: BoxItemType.Pack; moneyType: BoxItemMoneyType.Kavo; formatString: "{0:N0}" } }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
