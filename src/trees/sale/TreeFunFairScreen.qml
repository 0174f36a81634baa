import QtQuick
import QtQuick.Layouts
import Kavo

// The fair where trees are sold: its stall comes to life, then it tells when the sale opens and lets the player in.
BasePopup {
    id: fair

    title: "Tree fair"
    panelWidth: 760
    panelHeight: 560

    TreeEventTimeSetter {}
    TreeEventStageChecked {
        buyTreeScreenRequest: UIRequest { action: UIAction.Open; uiId: UIId.BuyNftTreePopup; haveAnimation: true }
        timeOutScreenRequest: UIRequest { action: UIAction.Open; uiId: UIId.TimeOutPopup; haveAnimation: true }
        soldOutScreenRequest: UIRequest { action: UIAction.Open; uiId: UIId.SoldOutPopup; haveAnimation: true }
        notInWhiteListScreenRequest: UIRequest { action: UIAction.Open; uiId: UIId.WhitelistedPopup; haveAnimation: true }
    }
    PreOpenTreePresenter {
        decor: decor
        decorImage: decorStall
        infoPanel: info
        images: [stall, seedIcon, saplingIcon]
        texts: [opens, eventTime]
        open: stallButton
        fadeConfig: Effects.fade
        showDuration: 0.8
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        TapButton {
            id: stallButton
            objectName: "stall"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 244

            Picture { id: stall; anchors.fill: parent; sprite: "tree/stall" }
        }
        Icon { id: seedIcon; x: stallButton.x - 110; y: 120; size: 100; sprite: "tree/seed" }
        Icon { id: saplingIcon; x: stallButton.x + stallButton.width + 10; y: 120; size: 100; sprite: "tree/sapling" }
        Item {
            id: decor
            anchors.fill: parent

            Picture {
                id: decorStall
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 280
                sprite: "fx/rays"
            }
            Item {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                width: 200
                height: 80

                ParticleEffect { sprites: ["fx/confetti-1", "fx/confetti-2", "fx/confetti-3", "fx/confetti-4"]; count: 16; particleSize: 26; lifetime: 1.2; speed: 160; direction: 270; spread: 70; gravity: 220 }
            }
        }
    }
    ColumnLayout {
        id: info
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.medium

        TreeEventCountDownText { eventTime: eventTime; countDown: countDown; countDownObject: countDownRow; button: enter; defaultEventText: "Soon" }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.medium

            Caption { id: opens; text: "Sale from"; color: Look.ink }
            Heading { id: eventTime; objectName: "sale start"; fontSize: Look.headingText }
        }
        RowLayout {
            id: countDownRow
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.medium

            Icon { size: 40; sprite: "icon/hourglass" }
            Heading { id: countDown; objectName: "sale countdown"; fontSize: Look.titleText }
        }
        ActionButton {
            id: enter
            Layout.alignment: Qt.AlignHCenter
            text: "Enter the sale"
            tone: "primary"

            TreeEventCheckButton {}
            CheckRemainingTreesButton {}
        }
    }
}
