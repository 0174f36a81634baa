import QtQuick
import Kavo

// A hero's card: portrait, element, rarity, level and stars. Size it by `zoom`, and hand heroes to `visual`.
// Members written in its braces join the card.
Item {
    id: card

    property real zoom: 1
    property bool selected: false
    readonly property alias visual: visual

    implicitWidth: 136 * zoom
    implicitHeight: 172 * zoom

    HeroVisual { id: visual }
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -2 * card.zoom }
        width: 144 * card.zoom
        height: 176 * card.zoom
        visible: card.selected
        sprite: "ui/hero-card-selected"
    }
    Picture {
        anchors.fill: parent
        sprite: "ui/hero-card-1"

        HeroVisualRarityImage { artSet: HeroArt.cardFaces; defaultSprite: "ui/hero-card-1" }
    }
    Icon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: foot.top; bottomMargin: -5 * card.zoom }
        size: 112 * card.zoom
        sprite: "icon/hero-unknown"

        HeroVisualHeroImage { defaultSprite: "icon/hero-unknown" }
    }
    Picture {
        id: foot
        y: 114 * card.zoom
        width: card.width
        height: 56 * card.zoom
        sprite: "ui/hero-card-foot"

        HudText {
            x: 14 * card.zoom
            y: 6 * card.zoom
            width: 80 * card.zoom
            height: 22 * card.zoom
            fontSize: Math.max(Look.captionText, 17 * card.zoom)

            HeroVisualLevelText { textFormat: "Lv {0}" }
        }
        HeroStars { anchors.horizontalCenter: parent.horizontalCenter; y: 28 * card.zoom; size: Math.round(18 * card.zoom) }
    }
    Icon {
        x: 7 * card.zoom
        y: x
        size: 30 * card.zoom

        HeroVisualElementIcon { artSet: HeroArt.elementIcons }
    }
    Picture {
        x: 95 * card.zoom
        y: 100 * card.zoom
        width: 34 * card.zoom
        height: 38 * card.zoom
        visible: visual.hasHero

        HeroVisualRarityImage { artSet: HeroArt.rarityBadges }
        Heading {
            anchors.fill: parent
            align: Qt.AlignHCenter
            fontSize: Math.max(Look.captionText, 19 * card.zoom)

            HeroVisualRarityText { defaultString: "?" }
        }
    }
}
