import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    title: "Sound"
    navigator: UIId.SettingNavigator

    SoundSettingRows { Layout.fillHeight: false }
    Picture { Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredHeight: 0; sprite: "brand/logo" }
    Caption { Layout.alignment: Qt.AlignHCenter; ApplicationVersionText { versionFormat: "Version {0}" } }
}
