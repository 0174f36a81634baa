import QtQuick
import Kavo

BaseNavigator {
    ScreenTab { text: "Piggy bank"; icon: "icon/piggy"; screen: UIId.LockRewardPopup }
    ScreenTab { text: "Bridge"; icon: "icon/swap"; screen: UIId.BridgePopup }
    ScreenTab { text: "History"; icon: "icon/history"; screen: UIId.HistoryLogPopup }
}
