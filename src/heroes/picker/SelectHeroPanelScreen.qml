import QtQuick
import Kavo

// The player's heroes, beside every window that picks one. The window that opens says which of them are listed.
BaseScreen {
    Panel {
        id: panel
        x: Look.margin
        y: Look.heroScreenTop
        width: Look.heroPickerWidth
        height: parent.height - y - Look.medium

        NewSelectHeroPanel {
            scroller: list
            heroToSelectSlotTemplate: HeroPickerCell {}
            previousPageSprite: previous
            nextPageSprite: next
        }
        ScrollList {
            id: list
            objectName: "heroes"
            anchors { fill: parent; margins: 28; bottomMargin: 36 }
            lanes: 2
            cellSize: Look.heroCellSize
            spacing: Look.tiny
        }
        Item {
            anchors.fill: list

            EmptyHeroListText { text: empty; emptyHeroListString: "No hero fits here." }
            Icon { anchors { horizontalCenter: parent.horizontalCenter; bottom: empty.top; bottomMargin: Look.medium } size: 96; sprite: "icon/hero-unknown"; visible: empty.visible }
            Sentence { id: empty; objectName: "no hero"; anchors.centerIn: parent; width: 320; color: Look.soft }
        }
        Icon {
            id: up
            anchors { right: parent.right; rightMargin: Look.gap; top: parent.top; topMargin: Look.small }
            size: 28
            sprite: "icon/chevron-down"
            rotation: 180

            HeroPageActiveReflector { id: previous; sprite: up; activeColor: "white"; unActiveColor: Qt.alpha("white", 0.2) }
        }
        Icon {
            id: down
            anchors { right: parent.right; rightMargin: Look.gap; bottom: parent.bottom; bottomMargin: Look.small }
            size: 28
            sprite: "icon/chevron-down"

            HeroPageActiveReflector { id: next; sprite: down; activeColor: "white"; unActiveColor: Qt.alpha("white", 0.2) }
        }
    }
}
