import QtQuick
import QtQuick.Layouts
import Kavo

// The chunky button. Items written in its braces, such as a price, follow the label.
TapButton {
    id: button

    default property alias content: row.data
    // "primary" for a screen's one main action, "secondary", "safe" or "danger".
    property string tone: "secondary"
    property alias text: caption.text
    property alias icon: picture.sprite
    property alias iconSize: picture.size
    property bool sunken: pressed || !interactable
    readonly property alias label: caption
    readonly property alias picture: picture
    readonly property alias face: face
    readonly property color inkColor: !interactable ? Look.disabledInk
                                      : tone === "primary" || tone === "safe" ? Look.ink : Look.light

    implicitWidth: Math.max(248, row.implicitWidth + 2 * Look.large)
    implicitHeight: Look.touch
    minimumTouchSize: height < Look.touch ? 0 : Look.touch

    Picture {
        id: face
        anchors { fill: parent; margins: -2; bottomMargin: -6 }
        sprite: !button.interactable ? "ui/button-disabled"
                                     : `ui/button-${button.tone}-${button.sunken ? "pressed" : "normal"}`
        borders: [30, 38, 30, 38]
    }
    RowLayout {
        id: row

        property real sink: button.sunken ? 2 : -3

        anchors { centerIn: parent; verticalCenterOffset: sink }
        width: Math.min(implicitWidth, button.width - Look.margin)
        spacing: Look.medium

        Behavior on sink {
            NumberAnimation { duration: button.pressed ? Look.pressMs : Look.releaseMs; easing.type: Easing.OutBack }
        }
        Icon { id: picture; visible: sprite !== ""; opacity: button.interactable ? 1 : 0.55 }
        Heading { id: caption; Layout.fillWidth: true; visible: text !== ""; color: button.inkColor }
    }
}
