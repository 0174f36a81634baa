import QtQuick
import QtQuick.Layouts
import Kavo

// A panel of a tab that asks before an action, or tells its outcome. It covers the whole screen, over the tab.
Dialog {
    id: dialog

    property Item over
    property alias icon: picture.icon
    readonly property alias picture: picture.picture

    parent: over
    z: 10
    panelWidth: 600
    onCloseClicked: Node.active = false

    Spotlight { id: picture; size: 150 }
}
