import QtQuick
import QtQuick.Layouts
import Kavo

// How much of one kind of care to give: its unit prices, a slider up to what the tree allows, and a note when it
// needs none.
ColumnLayout {
    id: care

    property int careType: CareTreeType.Water
    property alias name: caption.text
    property alias icon: picture.sprite
    property alias limitText: limit.text
    readonly property alias slider: slider
    readonly property alias limit: limit

    spacing: Look.tiny

    SetCareMoneyText { careTreeType: care.careType; veko: veko.label; pebran: pebran.label }

    RowLayout {
        Layout.fillWidth: true
        spacing: Look.small

        Icon { id: picture; size: 40 }
        Heading { id: caption; Layout.fillWidth: true; fontSize: Look.labelText }
        Amount { id: veko; icon: "icon/veko"; size: Look.captionText }
        Amount { id: pebran; icon: "icon/pebran"; size: Look.captionText }
        Caption { text: "each" }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: Look.touch
        spacing: Look.medium

        SliderBar {
            id: slider
            objectName: care.name
            Layout.fillWidth: true
            wholeNumbers: true
            maxValue: 0
            tone: care.careType === CareTreeType.Water ? "water" : "accent"

            CareTreeSliderSetter { careTreeType: care.careType; slider: slider; maxText: most }
            CareTreePrice { careTreeType: care.careType; slider: slider }
        }
        Heading {
            objectName: care.name + " count"
            Layout.preferredWidth: 80
            align: Qt.AlignRight
            fontSize: Look.titleText
            text: slider.value.toFixed(0)
            visible: slider.visible
        }
        Caption { text: "of"; visible: slider.visible }
        Heading { id: most; objectName: care.name + " most"; Layout.preferredWidth: 40; fontSize: Look.labelText; color: Look.soft; visible: slider.visible }
        Sentence { id: limit; Layout.fillWidth: true; color: Look.gain; visible: false }
    }
}
