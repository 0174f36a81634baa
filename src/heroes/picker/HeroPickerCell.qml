import QtQuick
import Kavo

// A hero of the picker: pressing its card picks the hero, and a gold frame marks the present pick.
TapButton {
    id: cell

    // Drawn as one picture, so that a flick moves one picture a cell.
    GraphicGroup {
        anchors.fill: parent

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
            HeroVisualRoleImage { image: roleIcon; defaultSprite: "icon/shield"; backgroundMain: "icon/crown" }
        }
        // Over the card and not in it, so that they stay legible when the card dims.
        Picture {
            id: buffPlate
            x: card.x + card.width - width + Look.tiny
            y: card.y - Look.tiny
            width: 84
            height: 34
            sprite: "ui/pill"
            borders: [24, 0, 24, 0]

            SelectModeBasedActivator { coreView: card.visual; activeSelectHeroModes: [SelectHeroMode.HeroTeam] }
            HudText {
                id: buff
                anchors.fill: parent
                align: Qt.AlignHCenter
                fontSize: Look.captionText
                color: Look.safeLight

                HeroVisualMutualBuffText { coreView: card.visual; text: buff; textFormat: "+{0:P0}"; defaultString: "" }
            }
        }
        Picture {
            id: plate
            x: card.x + card.width - width + Look.tiny
            y: card.y - Look.tiny
            width: 132
            height: 36
            sprite: "ui/pill"
            borders: [24, 0, 24, 0]
            Node.active: false

            Icon { id: roleIcon; x: Look.tiny; anchors.verticalCenter: parent.verticalCenter; size: 28 }
            HudText {
                id: role
                anchors { fill: parent; leftMargin: 32; rightMargin: Look.small }
                align: Qt.AlignHCenter
                fontSize: Look.captionText
                color: Look.accent
            }
        }
    }
}
