import QtQuick
import QtQuick.Layouts
import Kavo

// How much to water and fertilise the selected tree, and in which currency to pay.
BasePopup {
    id: popup

    component PayButton: ActionButton {
        id: pay

        property int currency
        property Slider water
        property Slider fertilizer
        property alias coin: price.icon
        readonly property alias price: price

        implicitWidth: 300
        objectName: "pay in " + text

        Amount { id: price; size: Look.headingText; color: pay.inkColor }
        CareTreePriceText { moneyType: pay.currency; text: price.label; textFormat: "{0:N0}" }
        CareTreeBuyButton { button: pay; water: pay.water; fertilizer: pay.fertilizer; currency: pay.currency; text: price.label }
        Opens { screen: UIId.TreeCareConfirmPopup }
    }

    title: "Care for the tree"
    panelWidth: 1000
    buttons: [
        PayButton { id: veko; text: "VeKo"; currency: MoneyType.VeKo; coin: "icon/veko"; water: watering.slider; fertilizer: fertilizing.slider },
        PayButton { id: pebran; text: "Pebran"; currency: MoneyType.Pebran; coin: "icon/pebran"; tone: "primary"; water: watering.slider; fertilizer: fertilizing.slider }
    ]

    CareTreeBuyButtonSetter { veko: veko; pebran: pebran; note: note; warning: warning }
    CareTreePopupSetter {
        wateringSlider: watering.slider
        fertilizingSlider: fertilizing.slider
        wateringLimitText: watering.limit
        fertilizingLimitText: fertilizing.limit
        veko: veko
        pebran: pebran
    }
    CareTreeDeactiveButton { water: watering.slider; fertilizer: fertilizing.slider; button: pebran; text: pebran.label; icon: pebran.price; fadeConfig: Effects.fade }

    RowLayout {
        spacing: Look.margin

        Item {
            Layout.preferredWidth: 260
            Layout.fillHeight: true

            Icon { anchors.centerIn: parent; size: 300; sprite: "fx/glow" }
            Repeater {
                model: [Element.Metal, Element.Wood, Element.Water, Element.Earth, Element.Fire]

                Icon {
                    id: tree
                    required property int modelData

                    anchors.centerIn: parent
                    size: 250
                    sprite: "tree/" + HeroArt.elementNames[modelData - 1]

                    CareTreeFeatureSetter { element: tree.modelData; feature: tree }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Look.gap

            Well {
                spacing: Look.small

                CareSlider { id: watering; Layout.fillWidth: true; name: "Water"; icon: "icon/water-drop"; careType: CareTreeType.Water; limitText: "Fully watered" }
                CareSlider { id: fertilizing; Layout.fillWidth: true; name: "Fertiliser"; icon: "icon/fertiliser"; careType: CareTreeType.Fertilizing; limitText: "Fertilised enough today" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Look.medium

                Caption { text: "Expected"; color: Look.ink }
                Amount {
                    id: expected
                    objectName: "expected fruits"
                    icon: "tree/fruit-silver"

                    SelectedTreeFruitQuantityText { wateringSlider: watering.slider; fertilizingSlider: fertilizing.slider; text: expected.label; textFormat: "+{0}" }
                }
                Item { Layout.fillWidth: true }
                Caption { text: "On the tree"; color: Look.ink }
                Amount { id: extraSilver; icon: "tree/fruit-silver"; CareTreeExtraFruitsText { fruitType: FruitType.Silver; text: extraSilver.label } }
                Amount { id: extraGold; icon: "tree/fruit-gold"; CareTreeExtraFruitsText { fruitType: FruitType.Gold; text: extraGold.label } }
            }
            Sentence { id: note; text: "Pay with either currency." ; color: Look.soft }
            Sentence { id: warning; objectName: "care warning"; text: "Your balance does not cover this care in both currencies."; color: Look.loss }
        }
    }
}
