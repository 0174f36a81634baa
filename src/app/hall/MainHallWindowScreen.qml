import QtQuick
import Kavo

// The hall: floating islands under the top bar.
BaseScreen {
    id: hall

    UIUser { targets: [UIId.CameraDragger] }
    ThemeChanger { theme: Themes.hall }
    ConfigCamera { config: CameraConfig {} }
    TweenCameraFirstLogin {}
    // Won lotteries are announced in the hall.
    EventWhenChangeStageSetter { onShowCallback: allowLottery() }

    World {
        HallSky {}
        HallIslands { spreadX: 1 + (hall.width / 1280 - 1) * 0.6; spreadY: hall.height / 720 }
    }
    HallTopBar {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.margin; topMargin: Look.small }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: Look.margin }
        spacing: Look.gap

        IconButton {
            id: bag
            objectName: "bag"
            icon: "icon/bag"

            HoverButton { hoverButtonConfig: Effects.hover; text: bag.label; textConfig: Effects.textOnDark }
            FeatureGate { featureId: FeatureId.Inventory }
            Opens { screen: UIId.InventoryNavigator }
            Opens { screen: UIId.FragmentInventoryPopup }
        }
        IconButton {
            id: settings
            objectName: "settings"
            icon: "icon/settings"

            HoverButton { hoverButtonConfig: Effects.hover; text: settings.label; textConfig: Effects.textOnDark }
            Opens { screen: UIId.SettingNavigator }
            Opens { screen: UIId.SoundSettingPopup }
        }
    }
}
