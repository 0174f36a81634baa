import QtQuick
import QtQuick.Layouts
import Kavo

// A panel of a tab's page that asks before an action, or tells its outcome. It covers the whole screen.
Dialog {
    id: dialog

    property Item over
    property alias icon: picture.icon
    readonly property alias picture: picture.picture

    parent: over
    // A tab's page leaves room for the column of tabs, which the scrim covers too.
    anchors.leftMargin: -Look.pageTabsWidth
    z: 10
    panelWidth: 600
    onCloseClicked: Node.active = false

    Spotlight { id: picture; size: 120 }
}
