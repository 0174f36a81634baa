import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    component Figures: ColumnLayout {
        property alias icon: heading.icon
        property alias name: heading.text

        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.fillHeight: false
        spacing: Look.tiny

        Amount { id: heading; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; Layout.bottomMargin: Look.small; size: Look.hudText; color: Look.light }
    }

    title: "Energy"
    navigator: UIId.EnergyNavigator

    EnergyDetailPopupController { screenId: ScreenID.EnergyDetailPopup }
    EnergyInfoPanel {
        starOfHeroParent: stars
        recharge4HoursParent: recharge
        consumeEnergyPvEParent: cost
        defaultTextColor: Look.light
        yellowTextColor: Look.accent
        exchangeViewTemplate: Rectangle {
            Layout.fillWidth: true
            // Six rows, one a star, fill the table.
            implicitHeight: 54
            radius: Look.small
            color: Look.night

            Heading { anchors.centerIn: parent; EnergyExchangeView {} }
        }
    }

    Sentence { text: "Your main hero's stars set what you regain and spend." }
    Well {
        Layout.fillHeight: true
        color: Look.deep

        ScrollView {
            objectName: "energy table"
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                spacing: Look.tiny

                Figures { id: stars; icon: "icon/star"; name: "Hero's stars" }
                Figures { id: recharge; icon: "icon/clock"; name: "Every 4 hours" }
                Figures { id: cost; icon: "icon/sword"; name: "Per PvE battle" }
            }
        }
    }
}
