import QtQuick
import QtQuick.Layouts
import Kavo

// A square picture of one size, inside a layout or not.
Picture {
    property real size: 40

    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}
