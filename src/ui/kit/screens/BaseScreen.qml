import QtQuick
import Kavo

// The root of every screen. Components written in a screen's outermost braces sit on this object.
Item {
    readonly property alias ui: ui

    anchors.fill: parent

    UIObject { id: ui }
    ScreenDefine {}
}
