import QtQuick
import Kavo

// A tab of a navigator: it switches to its screen, and is selected while that is open.
TabButton {
    property alias screen: switches.screen

    selected: eventor.isSelecting

    Switches { id: switches }
    SelectedUIEventor { id: eventor; target: switches.screen }
}
