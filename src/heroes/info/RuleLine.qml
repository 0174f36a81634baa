import QtQuick
import QtQuick.Layouts
import Kavo

// One rule of a feature, after its icon.
RowLayout {
    property alias icon: picture.sprite
    property alias text: sentence.text
    readonly property Label label: sentence

    Layout.fillWidth: true
    spacing: Look.gap

    Icon { id: picture; size: 48 }
    Sentence { id: sentence; align: Qt.AlignLeft }
}
