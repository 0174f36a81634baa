import QtQuick
import Kavo

// The hall: floating islands under the top bar.
BaseScreen {
    id: hall

    UIUser { targets: [UIId.CameraDragger] }
    ThemeChanger { theme: Themes.hall }
    ConfigCamera { config: CameraConfig {} }
    TweenCameraFirstLogin {}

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
            objectName: "bag"
            icon: "icon/bag"

            FeatureGate { featureId: FeatureId.Inventory }
            Opens { screen: UIId.InventoryNavigator }
        }
        IconButton {
            objectName: "settings"
            icon: "icon/settings"

            Opens { screen: UIId.SettingNavigator }
            Opens { screen: UIId.SoundSettingPopup }
        }
    }
}
