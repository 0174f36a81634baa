import QtQuick
import Kavo

// The popup of one tab of a `BaseNavigator`. Its cross closes the navigator too.
BasePopup {
    property alias navigator: leaving.uiId

    anchors.leftMargin: Look.pageTabsWidth
    panelWidth: Look.pageWidth
    panelHeight: Look.pageHeight
    dimmed: false
    onCloseClicked: leaving.send()

    UIRequest { id: leaving; action: UIAction.Close }
}
