import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    readonly property bool inVeKo: panel.moneyType === MoneyType.VeKo

    title: "Upgrade?"

    EnergyUpgradeReconfirmPanel { id: panel; okButton: popup.confirmButton }

    Spotlight { icon: "icon/energy" }
    Sentence { text: "Raise your energy capacity by one level?" }
    Well {
        InfoRow { name: "You pay"; icon: popup.inVeKo ? "icon/veko" : "icon/pebran"; text: `${panel.cost} ${popup.inVeKo ? "VeKo" : "Pebran"}` }
    }
}
