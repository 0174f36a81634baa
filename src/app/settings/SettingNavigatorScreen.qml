import QtQuick
import Kavo

BaseNavigator {
    id: navigator

    SettingPopupNavigationController { screenId: ScreenID.GeneralSettingPopup }

    ScreenTab { text: "Sound"; icon: "icon/sound"; screen: UIId.SoundSettingPopup }
    ScreenTab { text: "Profile"; icon: "icon/flag"; screen: UIId.AvatarAndNationSettingPopup }
    ScreenTab { text: "Account"; icon: "icon/key"; screen: UIId.AccountSettingPopup }
}
