import QtQuick
import Kavo

// A tab of a navigator: it switches to its screen, and stands out toward the page while that is open.
Item {
    id: tab

    property alias text: button.text
    property alias icon: button.icon
    property alias screen: switches.screen
    readonly property alias tabButton: button
    /// What else sits on the tab's button, such as the gate of its feature.
    default property alias extras: button.data

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    TabButton {
        id: button
        width: tab.width
        height: tab.height
        selected: eventor.isSelecting

        Switches { id: switches }
        SelectedUIEventor {
            id: eventor
            target: switches.screen
            onSelected: motion.showSelect()
            onNormal: motion.showNormal()
        }
        TabAnimation {
            id: motion
            text: button.label
            normalConfig: Effects.tabNormal
            hoverConfig: Effects.tabNormal
            selectConfig: Effects.tabSelected
        }
    }
}
