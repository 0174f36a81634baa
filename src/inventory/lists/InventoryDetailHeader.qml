import QtQuick
import QtQuick.Layouts
import Kavo

// The top of a tab's details: the picked thing in large, how many, and its name below.
ColumnLayout {
    property alias icon: picture.sprite
    readonly property alias picture: picture
    readonly property alias nameLabel: name
    readonly property alias countLabel: count
    // Drawings that stand in for `picture`, such as one for each kind of record.
    default property alias art: art.data

    Layout.fillHeight: false
    spacing: Look.tiny

    RowLayout {
        spacing: Look.medium

        Item {
            id: art
            Layout.preferredWidth: 104
            Layout.preferredHeight: 104

            Icon { anchors.centerIn: parent; size: 150; sprite: "fx/glow" }
            Icon { id: picture; anchors.centerIn: parent; size: 96 }
        }
        Heading { id: count; objectName: "picked count"; Layout.fillWidth: true; fontSize: Look.titleText; color: Look.frame; smallestScale: 0.5 }
    }
    Heading { id: name; objectName: "picked name"; Layout.fillWidth: true; visible: text !== ""; wrap: true; fontSize: Look.labelText }
}
