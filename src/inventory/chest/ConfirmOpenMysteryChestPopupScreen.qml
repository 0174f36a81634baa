import QtQuick
import QtQuick.Layouts
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Open chests?"
    confirmText: "Open"
    confirmButton.objectName: "open now"

    MysteryChestRequireToken {
        simpleEnergyText: oneEnergy.label
        simplePebranText: onePebran.label
        multiEnergyText: tenEnergy.label
        multiPebranText: tenPebran.label
        stringDefault: "-"
        stringFormat: "{0:N0}"
    }
    OpenMysteryChestButton { button: popup.confirmButton }
    MysteryChestButtonByMaterialSetter { button: popup.confirmButton }

    Spotlight { icon: "chest/mystery"; size: 180 }
    Sentence {
        objectName: "chests to open"

        NumberMysteryChestRequestText { stringFormat: "Chests to open: {0}"; stringDefault: "Choose how many chests to open." }
    }
    Well {
        RowLayout {
            spacing: Look.gap

            Caption { Layout.fillWidth: true; text: "1 chest" }
            Amount { id: oneEnergy; icon: "icon/energy" }
            Amount { id: onePebran; icon: "icon/pebran" }
        }
        RowLayout {
            spacing: Look.gap

            Caption { Layout.fillWidth: true; text: "10 chests" }
            Amount { id: tenEnergy; icon: "icon/energy" }
            Amount { id: tenPebran; icon: "icon/pebran" }
        }
    }
}
