import QtQuick
import Kavo

// A round bar. Components set the amount of `fill`, and may write to `label`.
Rectangle {
    id: bar

    // "safe", "accent", "danger", "water" or "violet".
    property string tone: "safe"
    readonly property alias fill: fill
    readonly property alias label: figure

    implicitWidth: 240
    implicitHeight: 28
    radius: height / 2
    color: Look.groove
    border { color: Look.ink; width: Look.outline }

    Picture {
        id: fill
        anchors { fill: parent; margins: Look.outline }
        sprite: "ui/bar-fill-" + bar.tone
        borders: [12, 0, 12, 0]
        fillMethod: FillMethod.Shorten
        fillAmount: 0
    }
    OutlinedText { id: figure; anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText }
}
