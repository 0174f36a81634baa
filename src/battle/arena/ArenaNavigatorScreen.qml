import QtQuick
import Kavo

BaseNavigator {
    // PvP
    ScreenTab { text: "PvP"; icon: "icon/sword"; screen: UIId.PvpOverviewPopup }
    ScreenTab { text: "Prizes"; icon: "icon/trophy"; screen: UIId.PvpSeasonPopup }
    ScreenTab { text: "Chests"; icon: "chest/gold"; screen: UIId.ConvertPvpKeyPopup }
}
