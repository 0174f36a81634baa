import QtQuick
import QtQuick.Layouts
import Kavo

// A chest opened with one key: tap it to see what it held.
BasePopup {
    id: popup

    title: "PvP Chest"
    buttons: ActionButton { id: done; text: "OK"; tone: "primary"; onClicked: popup.close() }

    PvpBoxByKeySimpleRewardPanel {
        oKButton: done
        chestItem: cell.item
        receiveText: note
        receiveString: "Reward received!"
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 220
        implicitHeight: 220

        Icon { anchors.centerIn: parent; size: 260; sprite: "fx/rays" }
        PvpChestRewardCell { id: cell; anchors.centerIn: parent; scale: 1.4 }
    }
    Sentence { id: note; objectName: "reward note" }
}
