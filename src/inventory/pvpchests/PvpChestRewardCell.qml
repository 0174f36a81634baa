import QtQuick
import QtQuick.Layouts
import Kavo

// One reward of an opened PvP chest: a chest to tap, then what it held.
Plate {
    id: cell

    readonly property alias item: item

    implicitWidth: 128
    implicitHeight: 136
    radius: Look.cardRadius
    color: Look.paper

    PvpChestRewardItem {
        id: item
        rewards: [pebran, fragment]
        pebranText: pebran.label
        numberFragmentText: fragment.label
        fragmentIcon: fragment.picture
        fragmentArtSet: ItemArt.fragments
        claimButton: claim
    }

    TapButton {
        id: claim
        objectName: "open chest"
        anchors.fill: parent

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.small }
            size: 88
            sprite: "chest/silver"
            scale: claim.pressed ? 0.92 : 1

            SequentialAnimation on rotation {
                loops: Animation.Infinite
                running: claim.visible
                NumberAnimation { to: -4; duration: 600; easing.type: Easing.InOutSine }
                NumberAnimation { to: 4; duration: 1200; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 600; easing.type: Easing.InOutSine }
            }
        }
        Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.small } text: "Open"; fontSize: Look.captionText }
    }
    ItemTile {
        id: pebran
        objectName: "Pebran reward"
        anchors { fill: parent; margins: Look.tiny }
        icon: "item/pebran"
        border.width: 0
        Node.active: false
    }
    ItemTile {
        id: fragment
        objectName: "fragment reward"
        anchors { fill: parent; margins: Look.tiny }
        border.width: 0
        Node.active: false
    }
}
