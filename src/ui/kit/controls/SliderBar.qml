import QtQuick
import Kavo

// A bar with a knob to drag.
Slider {
    id: slider

    property alias tone: bar.tone
    readonly property real share: maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0

    implicitWidth: 320
    implicitHeight: Look.touch
    inset: knob.width / 2

    Bar {
        id: bar
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Look.small }
        tone: "accent"
        fill.fillAmount: (knob.x + slider.inset - Look.small) / width
        // Shut, it takes the grey of a shut button, and the knob alone tells the value.
        fill.visible: slider.interactable
        color: slider.interactable ? Look.groove : Look.disabled
        border.color: slider.interactable ? Look.ink : Look.disabledInk
    }
    Plate {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: slider.share * (slider.width - width)
        width: 48
        height: 48
        radius: width / 2
        color: slider.interactable ? Look.light : Look.disabled

        Rectangle {
            anchors { fill: parent; margins: 13 }
            radius: width / 2
            color: slider.interactable ? Look.frame : Look.disabledInk
        }
    }
}
