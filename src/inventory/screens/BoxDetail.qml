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
        ColumnLayout {
            spacing: Look.tiny

            BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Box }

            Caption { text: "Opening it costs" }
            InfoRow { id: boxPebran; name: "Pebran"; icon: "icon/pebran"; BoxItemTokenText { text: boxPebran.label; boxItemType: BoxItemType.Box; moneyType: BoxItemMoneyType.Pebran; formatString: "{0:N0}" } }
            InfoRow { id: boxKavo; name: "Kavo"; icon: "icon/kavo"; BoxItemTokenText { text: boxKavo.label; boxItemType: BoxItemType.Box; moneyType: BoxItemMoneyType.Kavo; formatString: "{0:N0}" } }
        }
        ColumnLayout {
            spacing: Look.tiny

            BoxItemActiveByTypeSetter { boxItemType: BoxItemType.Pack }

            InfoRow { id: held; objectName: "packs held"; name: "Packs"; BoxItemQuantityText { text: held.label; textFormat: "x{0:N0}" } }

            Caption { text: "Unpacking costs" }
            InfoRow { id: packPebran; name: "Pebran"; icon: "icon/pebran"; BoxItemTokenText { text: packPebran.label; boxItemType: BoxItemType.Pack; moneyType: BoxItemMoneyType.Pebran; formatString: "{0:N0}" } }
            InfoRow { id: packKavo; name: "Kavo"; icon: "icon/kavo"; BoxItemTokenText { text: packKavo.label; boxItemType: BoxItemType.Pack; moneyType: BoxItemMoneyType.Kavo; formatString: "{0:N0}" } }
        }
        Item { Layout.fillHeight: true }
    }
}
