import QtQuick
import Kavo

BaseNavigator {
    // Battles
    ScreenTab { text: "Battle"; icon: "icon/sword"; screen: UIId.MyTeamPopup }

    // PvP
    ScreenTab { text: "PvP"; icon: "icon/sword"; screen: UIId.PvpOverviewPopup }
    ScreenTab { text: "Prizes"; icon: "icon/trophy"; screen: UIId.PvpSeasonPopup }
    ScreenTab { text: "Chests"; icon: "chest/gold"; screen: UIId.ConvertPvpKeyPopup }

    // PvE
    ActionButton { objectName: "skip all battles"; width: Look.pageTabsWidth - Look.gap; text: "Skip all"; icon: "icon/skip"; tone: "safe"; OpenSkipAllBattleConfirmButton {} }
}
