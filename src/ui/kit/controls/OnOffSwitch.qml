import QtQuick
import Kavo

// A switch with a sliding knob. Components use `handler`.
TapButton {
    readonly property alias handler: handler

    implicitWidth: track.width
    implicitHeight: Look.touch

    Picture { id: track; anchors.centerIn: parent; sprite: "ui/switch-track"; color: Look.safe }
    Item {
        anchors.centerIn: parent
        width: knob.width
        height: knob.height

        Picture { id: knob; x: 28; sprite: "ui/switch-on" }
    }
    SwitchHandler {
        id: handler
        background: track
        handler: knob
        colorBackgroundOn: Look.safe
        colorBackgroundOff: Look.disabled
        handlerOnSprite: "ui/switch-on"
        handlerOffSprite: "ui/switch-off"
    }
}
