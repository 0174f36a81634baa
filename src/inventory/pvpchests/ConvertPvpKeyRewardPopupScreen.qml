import QtQuick
import QtQuick.Layouts
import Kavo

// What trading every key gave: the number of chests, their Pebran and their land fragments.
BasePopup {
    id: popup

    component Prize: ColumnLayout {
        property alias icon: picture.sprite
        property alias name: caption.text
        readonly property alias picture: picture
        readonly property alias label: figure

        width: 200
        spacing: Look.small

        Icon { id: picture; Layout.alignment: Qt.AlignHCenter; size: 120 }
        Heading { id: figure; Layout.alignment: Qt.AlignHCenter; fontSize: Look.titleText; color: Look.gain }
        Caption { id: caption; Layout.alignment: Qt.AlignHCenter }
    }

    title: "Chests Opened"
    buttons: ActionButton { text: "Collect"; tone: "primary"; onClicked: popup.close() }

    ConvertPvpKeyRewardInfoPanel {
        infoText: info
        formatString1: "Your keys opened {0} chests."
        pebranText: pebran.label
        formatString2: "+{0:N0}"
        fragmentCountText: fragment.label
        formatString3: "+{0:N0}"
        fragmentArtSet: ItemArt.fragments
        fragmentImage: fragment.picture
        pebranObject: pebran
        fragmentObject: fragment
        simpleTransform: middle
    }

    Sentence { id: info; objectName: "chests opened" }
    Item {
        objectName: "conversion rewards"
        Layout.fillWidth: true
        implicitHeight: 220

        Item { id: middle; x: (parent.width - 200) / 2 }
        Prize { id: pebran; x: parent.width / 2 - 220; name: "Pebran"; icon: "item/pebran" }
        Prize { id: fragment; x: parent.width / 2 + 20; name: "Land fragments" }
    }
}
