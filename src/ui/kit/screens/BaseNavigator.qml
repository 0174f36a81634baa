import QtQuick
import Kavo

// The scrim and the column of tabs beside a set of `NavigatorPage`s. Write `ScreenTab`s in its braces.
BaseScreen {
    id: navigator

    default property alias tabs: column.data

    Rectangle {
        anchors.fill: parent
        color: Look.scrim

        PointerArea { anchors.fill: parent }
    }
    Column {
        id: column
        x: (navigator.width - Look.pageWidth - Look.pageTabsWidth) / 2
        y: (navigator.height - Look.pageHeight) / 2 + Look.wide + Look.gap
        spacing: Look.gap
    }
}
