import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    component Card: Well {
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Look.margin
    }

    title: "Profile"
    navigator: UIId.SettingNavigator

    RowLayout {
        spacing: Look.gap

        Card {
            Spotlight { size: 200; PlayerPortrait { anchors.centerIn: parent; size: 168 } }
            Heading { Layout.alignment: Qt.AlignHCenter; WalletAddressText { formatConfig: PlayerAddressFormatConfig {} } }
            Sentence { Layout.fillHeight: true; fontSize: Look.hudText; color: Look.soft; text: "Wear the face of one of your heroes." }
            ActionButton { Layout.fillWidth: true; text: "Change avatar"; Opens { screen: UIId.AvatarSettingPopup } }
        }
        Card {
            Spotlight { size: 200; Heading { anchors.centerIn: parent; fontSize: 120; SelfPlayerNationImage { nationConfig: Nations } } }
            Heading { objectName: "nation"; Layout.alignment: Qt.AlignHCenter; SelfPlayerNationText { nationConfig: Nations } }
            Sentence {
                id: lock
                Layout.fillHeight: true
                fontSize: Look.hudText
                color: Look.soft

                SelfPlayerNationNextChangeCountdowner {
                    format: "You can change it again in {0} day(s)."
                    onLockCountdown: change.interactable = false
                    onUnLockCountdown: {
                        lock.text = "Rivals see this flag beside your name."
                        change.interactable = true
                    }
                }
            }
            ActionButton {
                id: change
                Layout.fillWidth: true
                text: "Change nation"

                Opens { screen: UIId.NationSettingPopup }
                FeatureGate { featureId: FeatureId.SetNation }
            }
        }
    }
}
