import QtQuick
import QtQuick.Layouts
import Kavo

// One winning ticket of a draw: its medal, rank or jackpot mark, its owner and the prize.
Plate {
    id: row

    width: 600
    height: 64

    LatestWinnerCellView {
        rank: medal
        rankText: place
        jackpotText: jackpot
        addressText: owner
        prizeText: prize.label
        addressFormatConfig: PlayerAddressFormatConfig { trimStartLength: 8; trimEndLength: 6 }
        rankArtSet: SharedArt.medals
        ownMark: own
    }

    Rectangle {
        id: own
        anchors { fill: parent; margins: Look.outline }
        radius: Look.rowRadius - Look.outline
        color: Look.accentLight

        Plate {
            anchors { right: parent.right; rightMargin: 200; verticalCenter: parent.verticalCenter }
            width: you.implicitWidth + 2 * Look.small
            height: 30
            color: Look.safe

            HudText { id: you; anchors.centerIn: parent; fontSize: Look.captionText; color: Look.ink; text: "You" }
        }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        Item {
            Layout.preferredWidth: 120
            Layout.fillHeight: true

            Icon { id: medal; anchors.centerIn: parent; size: 48 }
            Heading {
                id: place
                anchors.centerIn: parent
                fontSize: Look.hudText

                Picture { anchors.centerIn: parent; z: -1; width: 52; height: 52; sprite: "lottery/ball" }
            }
            Plate {
                id: jackpot
                anchors.centerIn: parent
                width: 112
                height: 36
                color: Look.accent

                Heading { anchors.centerIn: parent; fontSize: Look.hudText; text: "JACKPOT" }
            }
        }
        Heading { id: owner; Layout.fillWidth: true; fontSize: Look.labelText }
        Amount { id: prize; icon: "icon/pebran"; size: Look.labelText }
    }
}
