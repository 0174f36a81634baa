import QtQuick
import Kavo

// A square button with an icon alone. Give it an `objectName`, by which tours tap it.
ActionButton {
    implicitWidth: Look.touch
    iconSize: Math.round(height * 0.6)
    minimumTouchSize: Look.touch
}
