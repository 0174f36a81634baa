import QtQuick
import QtQuick.Layouts
import Kavo

// What stands in the middle of a list that has nothing to show.
ColumnLayout {
    property alias icon: picture.sprite
    property alias text: sentence.text
    readonly property alias label: sentence

    width: 320
    spacing: Look.medium

    Icon { id: picture; Layout.alignment: Qt.AlignHCenter; size: 96; sprite: "item/miss"; opacity: 0.7 }
    Sentence { id: sentence; color: Look.soft }
}
