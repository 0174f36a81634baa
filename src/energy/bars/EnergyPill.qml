import QtQuick
import Kavo

// The player's energy, and the time until there is more.
Pill {
    id: pill

    readonly property alias bar: progress

    objectName: "energy"
    implicitWidth: 300
    icon: "icon/energy"
    label.color: Look.accent

    ProcessBar { id: progress; currentValueBar: track.fill; valueText: track.label }
    EnergyController { textCountdown: pill.label }

    Bar { id: track; anchors.verticalCenter: parent.verticalCenter; x: 54; width: pill.width - 174; height: 30; tone: "accent" }
}
