import QtQuick
import QtQuick.Layouts
import Kavo

// A hero's face in a gold ring, on the colour of its element. An id is all it needs; hand heroes to `visual`.
Rectangle {
    id: portrait

    property real size: 88
    readonly property alias visual: visual
    readonly property real ring: Math.max(size / 14, 5)

    implicitWidth: size
    implicitHeight: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    radius: width / 2
    color: Look.accent
    border { color: Look.ink; width: portrait.size < 64 ? 2 : Look.outline }

    HeroVisual { id: visual }
    Picture {
        anchors { fill: parent; margins: portrait.ring }
        sprite: "ui/disc-none"

        HeroAvatarBackground { artSet: HeroArt.elementDiscs; defaultSprite: "ui/disc-none" }
        Picture {
            anchors.fill: parent
            sprite: "icon/hero-unknown"
            maskRadius: width / 2

            HeroResponseIcon { defaultSprite: "icon/hero-unknown" }
        }
        Rectangle {
            anchors { fill: parent; margins: -1 }
            radius: width / 2
            color: "transparent"
            border { color: Look.ink; width: 2 }
        }
    }
}
