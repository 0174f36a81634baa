import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    component Stage: RowLayout {
        property alias name: caption.text
        readonly property alias panel: panel

        Layout.fillHeight: false

        EnergyContainerStagePanel {
            id: panel
            currentLevelText: now
            nextLevelText: next
            maxLevelText: top
            currentStage: step
            maxStage: top
        }
        Caption { id: caption; Layout.fillWidth: true; fontSize: Look.headingText }
        RowLayout {
            id: step
            Layout.fillWidth: false
            spacing: Look.gap

            Heading { id: now; fontSize: Look.titleText }
            Icon { sprite: "icon/chevron-right"; size: 32 }
            Heading { id: next; Layout.preferredWidth: 80; align: Qt.AlignRight; fontSize: Look.titleText; color: Look.gain }
        }
        Heading { id: top; fontSize: Look.titleText }
    }

    component Offer: ActionButton {
        id: offer

        property alias moneyType: upgrade.moneyType
        property alias coin: price.icon
        readonly property alias upgrade: upgrade

        objectName: "pay in " + text
        implicitWidth: 320

        ButtonInteractReflector {}
        EnergyUpgradeButton { id: upgrade; upgradeCostText: price.label; iconCoin: price.picture }
        EnergyUpgradeFeatureButton {}
        Amount { id: price; size: Look.headingText; color: offer.inkColor }
    }

    title: "Energy capacity"
    navigator: UIId.EnergyNavigator
    buttons: [
        Offer { id: veko; text: "VeKo"; moneyType: MoneyType.VeKo; coin: "icon/veko" },
        Offer { id: pebran; text: "Pebran"; moneyType: MoneyType.Pebran; coin: "icon/pebran"; tone: "primary" }
    ]

    EnergyContainerPopupController { screenId: ScreenID.EnergyContainerPopup }
    EnergyInfoContainer { levelPanel: level.panel; capacityPanel: capacity.panel; upgradeButtons: [veko.upgrade, pebran.upgrade] }
    BusListener { eventName: "open_upgrade_energy_reconfirm_panel"; onHeard: ask.send() }
    UIRequest { id: ask; action: UIAction.Open; uiId: UIId.ConfirmUpgradeEnergyPopup; haveAnimation: true }
    PermissionUseFeatureEvent {
        feature: FeatureId.UpdateEnergy
        onCanUse: invitation.text = "Store more energy while you are away. Pay with either:"
        onCanNotUse: invitation.text = "Sign in as Master to upgrade."
    }

    Well {
        Layout.fillHeight: true
        padding: Look.margin

        RowLayout {
            spacing: Look.wide

            Spotlight { icon: "icon/energy"; size: 200 }
            ColumnLayout {
                objectName: "stages"
                spacing: Look.large

                Stage { id: level; name: "Level" }
                Stage { id: capacity; name: "Capacity" }
            }
        }
    }
    Sentence { id: invitation; ActiveByUpgradeEnergyLevelSetter { typeSetter: TypeSetter.NotMaxLevel } }
    Sentence {
        text: "Your energy capacity is at its top level!"
        color: Look.gain

        ActiveByUpgradeEnergyLevelSetter { typeSetter: TypeSetter.MaxLevel }
    }
}
