import QtQuick
import QtQuick.Layouts
import Kavo

// The way back to the hall, and the next battle of the same mode.
RowLayout {
    id: buttons

    property alias resultScreen: next.resultScreen
    property int screen: UIId.PvpBattleResultPopup

    spacing: Look.gap

    ActionButton {
        objectName: "to hall"
        text: "Hall"
        icon: "icon/back"

        Switches { screen: UIId.MainHallWindow }
        Closes { screen: buttons.screen }
    }
    ActionButton {
        objectName: "next battle"
        tone: "primary"
        text: "Fight again"
        icon: "icon/sword"

        NextBattleButton { id: next }
    }
}
