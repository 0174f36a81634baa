import QtQuick
import QtQuick.Layouts
import Kavo

// The prize that the player has just claimed for their rank in the last season.
BasePopup {
    id: popup

    title: "Season Prize"
    buttons: ActionButton { text: "Collect"; tone: "primary"; onClicked: popup.close() }

    Spotlight { icon: "chest/gold-open"; size: 200 }
    Heading {
        objectName: "claimed season"
        Layout.alignment: Qt.AlignHCenter
        fontSize: Look.titleText

        LastSeasonIndexText { textFormat: "Season {0}" }
    }
    Well {
        objectName: "claimed prize"

        InfoRow { id: rank; name: "Your rank"; icon: "icon/trophy"; MyRankLastSeasonText { text: rank.label } }
        InfoRow { id: prize; name: "Your prize"; icon: "icon/pebran"; MyRewardLastPvpSeason { text: prize.label } }
    }
    Caption { Layout.fillWidth: true; align: Qt.AlignHCenter; wrap: true; text: "The Pebran waits for you in the piggy bank." }
}
