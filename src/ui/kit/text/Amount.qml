import QtQuick
import QtQuick.Layouts
import Kavo

// An icon with a figure beside it. Components write to `label`.
RowLayout {
    id: amount

    property alias icon: picture.sprite
    property alias text: figure.text
    property alias color: figure.color
    property int size: Look.labelText
    readonly property alias picture: picture
    readonly property alias label: figure

    spacing: Look.small

    Icon { id: picture; size: Math.round(amount.size * 1.4); visible: sprite !== "" }
    Heading { id: figure; fontSize: amount.size }
}
