import QtQuick
import QtQuick.Layouts
import Kavo

// PvP chests: open them with the keys that battles earn, or trade every key at once.
NavigatorPage {
    component Odds: RowLayout {
        property alias icon: picture.sprite
        property alias name: caption.text
        property alias type: rate.pvpRewardType
        readonly property alias amounts: amounts

        spacing: Look.medium

        Icon { id: picture; size: 48 }
        Caption { id: caption; Layout.fillWidth: true; fontSize: Look.labelText }
        Heading { id: range; fontSize: Look.labelText; OpenPvpChestInfoValueText { id: amounts; pvpRewardType: rate.pvpRewardType } }
        Heading { id: chance; Layout.preferredWidth: 100; align: Qt.AlignRight; fontSize: Look.labelText; color: Look.gain; OpenPvpChestInfoRateText { id: rate } }
    }

    title: "PvP Chests"
    navigator: UIId.ArenaNavigator

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.margin

        ColumnLayout {
            Layout.preferredWidth: 260
            Layout.fillWidth: false
            spacing: Look.small

            Spotlight { icon: "chest/gold"; size: 220 }
            Amount {
                id: keys
                objectName: "keys"
                Layout.alignment: Qt.AlignHCenter
                icon: "item/key-gold"
                size: Look.titleText

                PlayerPvpKeyText { text: keys.label }
            }
            Caption { Layout.alignment: Qt.AlignHCenter; text: "keys to open chests" }
        }
        ColumnLayout {
            Layout.fillHeight: true
            spacing: Look.gap

            Well {
                objectName: "chest odds"

                Caption { text: "Each chest holds one of these" }
                Odds { icon: "item/pebran"; name: "Pebran"; type: PvpRewardType.Pebran }
                Odds { icon: "item/fragment-land"; name: "Land fragments"; type: PvpRewardType.Fragment }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                spacing: Look.gap

                ActionButton {
                    id: openOne
                    objectName: "open 1"
                    implicitWidth: 200
                    text: "Open 1"
                    icon: "item/key-gold"

                    OpenPvpChestButton {
                        button: openOne
                        numberKey: 1
                        screenRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpOpenSimpleKeyRewardPopup; haveAnimation: true }
                    }
                }
                ActionButton {
                    id: openTen
                    objectName: "open 10"
                    implicitWidth: 200
                    text: "Open 10"
                    icon: "item/key-gold"
                    tone: "primary"

                    OpenPvpChestButton {
                        button: openTen
                        numberKey: 10
                        screenRequest: UIRequest { action: UIAction.Open; uiId: UIId.PvpOpenMultiKeyRewardPopup; haveAnimation: true }
                    }
                }
            }
            ActionButton {
                id: convert
                objectName: "convert keys"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 416
                text: "Open all at once"
                icon: "icon/swap"
                tone: "safe"

                ButtonByPvpKeySetter { button: convert; stage: PvpKeyTypeSetter.Interactable }
                Opens { screen: UIId.ConvertPvpKeyConfirmPopup }
            }
        }
    }
}
