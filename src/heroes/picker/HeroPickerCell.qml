import QtQuick
import Kavo

// A hero of the picker: pressing its card picks the hero, and a gold frame marks the present pick.
TapButton {
    id: cell

    Picture {
        id: mark
        anchors.centerIn: card
        width: card.width * 144 / 136
        height: card.height * 176 / 172
        sprite: "ui/hero-card-selected"
        Node.active: false
    }
    HeroCard {
        id: card
        anchors.centerIn: parent
        zoom: (cell.height - Look.small) / 172
        opacity: cell.interactable ? 1 : 0.45

        HeroToSelectSlot { selectButton: cell; selectedBackground: mark }
        HeroSelectSlotInteractableStrategySetter { heroSelectButton: cell }
        HeroVisualRoleText { text: role; background: plate }
        Picture {
            id: plate
            x: card.width - width + Look.tiny
            y: -Look.tiny
            width: 112
            height: 36
            sprite: "ui/pill"
            borders: [24, 0, 24, 0]
            Node.active: false

            HudText { id: role; anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText; color: Look.accent }
        }
    }
}
