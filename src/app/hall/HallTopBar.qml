import QtQuick
import QtQuick.Layouts
import Kavo

// Who is playing, and what they own.
RowLayout {
    spacing: Look.small

    TapButton {
        objectName: "profile"
        implicitWidth: 252
        implicitHeight: 84

        Opens { screen: UIId.SettingNavigator }
        Opens { screen: UIId.AvatarAndNationSettingPopup }

        Pill {
            id: address
            anchors { left: parent.left; leftMargin: 60; right: parent.right; verticalCenter: parent.verticalCenter }
            label.anchors.leftMargin: Look.large

            WalletAddressText { addressText: address.label; formatConfig: PlayerAddressFormatConfig {} }
        }
        PlayerPortrait {}
        Heading { x: 54; y: 54; SelfPlayerNationImage { nationConfig: Nations } }
    }
    Item { Layout.fillWidth: true }
    TapButton {
        objectName: "open energy"
        implicitWidth: energy.width
        implicitHeight: Look.touch

        Opens { screen: UIId.EnergyNavigator }
        Opens { screen: UIId.UpgradeEnergyPopup }

        EnergyPill {
            id: energy
            anchors.verticalCenter: parent.verticalCenter

            // Here alone, so that skipped battles are paid for once however many bars show the energy.
            EnergySkipAllUpdater { energyBar: energy.bar }
        }
        EnergyOpenMysteryChestUpdater { energyBar: energy.bar }
    }
    PebranPill { canAdd: true; implicitWidth: 172 }
    KavoPill { canAdd: true }
    VeKoPill {}
    SolixPill { canAdd: true; implicitWidth: 140 }
}
