import QtQuick
import QtQuick.Layouts
import Kavo

// How the farm works.
BasePopup {
    id: popup

    component Step: RowLayout {
        property alias icon: picture.sprite
        property alias text: sentence.text

        Layout.fillWidth: true
        spacing: Look.gap

        Icon { id: picture; size: 64 }
        Sentence { id: sentence; align: Qt.AlignLeft }
    }

    title: "How trees work"
    panelWidth: 760
    buttons: ActionButton { text: "Got it"; tone: "primary"; onClicked: popup.close() }

    Well {
        spacing: Look.gap

        Step { icon: "tree/stall"; text: "Buy trees at the fair with Solix and BUSD." }
        Step { icon: "icon/team"; text: "Plant a hero on a tree, for some land fragments, to make it grow." }
        Step { icon: "icon/watering-can"; text: "Water a tree to heal it, and fertilise it a few times a day for silver fruits." }
        Step { icon: "tree/fruit-gold"; text: "Every 35 fertilisings bring a gold fruit." }
        Step { icon: "tree/earth-dead"; text: "A tree left dry withers. Restore it with Pebran." }
    }
}
