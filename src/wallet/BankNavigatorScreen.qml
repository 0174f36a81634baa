import QtQuick
import Kavo

BaseNavigator {
    ScreenTab { text: "Piggy bank"; icon: "icon/piggy"; screen: UIId.LockRewardPopup }
    ScreenTab {
        id: bridge
        text: "Bridge"
        icon: "icon/swap"
        screen: UIId.BridgePopup

        FeatureGate { button: bridge.tabButton; featureId: FeatureId.Bridge }
    }
    ScreenTab { text: "History"; icon: "icon/history"; screen: UIId.HistoryLogPopup }
}
