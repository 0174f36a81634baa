import QtQuick
import Kavo

// A hero on offer as the avatar: its face, ringed in gold while it is the choice.
TapButton {
    id: cell

    implicitWidth: 128
    implicitHeight: 128

    AvatarInformationCellView {
        button: cell
        selectedBackground: ring
        selectedSprite: "ui/avatar-ring"
        heroAvatar: face.visual
    }
    HeroPortrait { id: face; anchors.centerIn: parent; size: 104 }
    Picture { id: ring; anchors.fill: parent }
}
