import QtQuick
import Kavo

BaseConfirmPopup {
    id: popup

    title: "Upgrade?"

    EnergyUpgradeReconfirmPanel {
        okButton: popup.confirmButton
        priceText: price.label
        priceIcon: price.picture
        currencyNames: ({ customPairs: [[MoneyType.VeKo, "VeKo"]], defaultValue: "Pebran" })
        currencyIcons: ({ customPairs: [[MoneyType.VeKo, "icon/veko"]], defaultValue: "icon/pebran" })
    }

    Spotlight { icon: "icon/energy" }
    Sentence { text: "Raise your energy capacity by one level?" }
    Well {
        InfoRow { id: price; name: "You pay" }
    }
}
