import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    id: popup

    title: "A new hero!"
    buttons: ActionButton { objectName: "welcome"; text: "Welcome!"; tone: "primary"; onClicked: popup.close() }

    ReceiveBreedHeroHandler { heroVisual: hero.visual }

    Well {
        padding: Look.margin

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 300
            implicitHeight: hero.height + Look.medium

            Spotlight { anchors.centerIn: parent; size: 280 }
            HeroCard { id: hero; objectName: "new hero"; anchors.centerIn: parent; zoom: 1.4 }
        }
        Heading {
            id: name
            Layout.alignment: Qt.AlignHCenter

            HeroVisualIdText { coreView: hero.visual; text: name; textFormat: "Hero {0}" }
        }
    }
}
