import QtQuick
import QtQuick.Layouts
import Kavo

// The opening itself: the chest waits for a tap, shakes, throws its lid open, and the lights show what it held.
BaseScreen {
    id: screen

    component Reward: Item {
        id: reward

        width: 168
        height: 176

        MysteryItemViewer { missCoreView: miss.view; veKoCoreView: veko.view; pebranCoreView: pebran.view; fragmentCoreView: land.view }
        MysteryChestRewardAnimation { mysteryItemViewer: card; duration: 0.9; angle: 4 }

        Item {
            id: card
            anchors.fill: parent

            Icon { anchors.centerIn: parent; size: 200; sprite: "fx/glow" }
            RewardLayer {
                id: miss

                RewardMissBackgroundImage { backGround: miss.picture; icon: pile; simpleSprite: "item/miss"; multiSprite: "item/miss" }
                Icon { id: pile; x: 28; y: 20; size: 72; sprite: "item/miss"; z: -1 }
                TokenCoreViewText { text: miss.label; stringFormat: "x{0:N0}" }
                OutlinedText { anchors.top: miss.label.bottom; width: parent.width; align: Qt.AlignHCenter; fontSize: Look.captionText; text: "Empty" }
            }
            RewardLayer {
                id: pebran

                RewardTokenBackgroundImage { backGround: pebran.picture; sprites: ({ customPairs: [[999, "icon/pebran"], [1000000000, "item/pebran"]], defaultValue: "item/pebran" }) }
                TokenCoreViewText { text: pebran.label }
                OutlinedText { anchors.top: pebran.label.bottom; width: parent.width; align: Qt.AlignHCenter; fontSize: Look.captionText; text: "Pebran" }
            }
            RewardLayer {
                id: veko

                RewardTokenBackgroundImage { backGround: veko.picture; sprites: ({ customPairs: [[999, "icon/veko"], [1000000000, "item/veko"]], defaultValue: "item/veko" }) }
                TokenCoreViewText { text: veko.label }
                OutlinedText { anchors.top: veko.label.bottom; width: parent.width; align: Qt.AlignHCenter; fontSize: Look.captionText; text: "VeKo" }
            }
            RewardLayer {
                id: land

                FragmentItemImage { image: land.picture; artSet: ItemArt.fragments }
                TokenCoreViewText { text: land.label; stringFormat: "x{0:N0}" }
                OutlinedText { anchors.top: land.label.bottom; width: parent.width; align: Qt.AlignHCenter; fontSize: Look.captionText; text: "Land fragments" }
            }
        }
        Icon {
            id: flash
            anchors.centerIn: parent
            size: 220
            sprite: "fx/glow-white"
            opacity: 0

            OpenMysteryChestReward { image: flash; fade: 0.9; duration: 0.15; fadeDuration: 0.6 }
        }
    }
    component RewardLayer: Item {
        id: layer

        readonly property alias view: view
        readonly property alias picture: picture
        readonly property alias label: amount

        anchors.fill: parent

        FragmentItemCoreView { id: view }
        FragmentItemCoreViewActiveSetter {}

        Picture { id: picture; x: (parent.width - width) / 2; width: 112; height: 112 }
        OutlinedText { id: amount; y: 112; width: parent.width; align: Qt.AlignHCenter; fontSize: Look.headingText }
    }

    RenewMysterryChest { body: body; lid: lid; buy: "coin" }
    PressMysteryChest {
        chestButton: chestButton
        lid: lid
        chest: body
        chestOpened: opened
        chestClose: closed
        block: block
        clickButtonConfig: Effects.click
        fadeConfig: Effects.chestReveal
        open: "chest-shake"
    }
    EnableHoverMysteryChest { chest: closed }
    MysteryChestDecor { light1: rays; light2: glow; line: streak; title: ribbon; text: found; fadeConfig: Effects.fade; spawn: "reward" }
    OpenChestVFXHandler {
        idleDirector: idle
        actionDirector: action
        openButton: chestButton
        okButton: ok
        bankButton: history
        onIdleActiveObject: {
            hint.Node.active = true
            rewards.Node.active = false
            buttons.Node.active = false
        }
        onActionActiveObject: hint.Node.active = false
    }
    BusListener {
        eventName: "MysteryChestDecor"
        onHeard: {
            rewards.Node.active = true
            buttons.Node.active = true
        }
    }
    Timeline {
        id: idle
        loop: true

        Clip {
            Keyframes { target: hint; property: "scale"; keys: [[0, 1], [0.6, 1.06], [1.2, 1]] }
            Keyframes { target: aura; property: "opacity"; keys: [[0, 0.55], [0.6, 0.9], [1.2, 0.55]] }
        }
    }
    Timeline {
        id: action

        Clip {
            Keyframes { target: aura; property: "opacity"; keys: [[0, 0.9], [1.2, 1], [1.6, 0]] }
            Keyframes { target: aura; property: "scale"; keys: [[0, 1], [1.2, 1.3], [1.6, 1.6]] }
            cues: Cue { time: 1.2; onReached: lidSound.play() }
        }
    }
    SoundCue { id: lidSound; clip: "chest-open" }
    // The screen has no cross: the back key does what OK does once it shows, and nothing before, so that it never
    // reaches the shop beneath while the chest is still to be opened.
    OnPressKeyDownLastEvent { onPress: if (buttons.Node.active && ok.scale > 0) leaving.send() }
    UIRequest { id: leaving; action: UIAction.Close; uiId: UIId.OpenMysteryChestPopup; haveAnimation: true }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Look.deep, 0.92)

        PointerArea { anchors.fill: parent }
    }
    Item {
        id: stage
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -80 }
        width: 320
        height: 320

        Icon { id: rays; anchors.centerIn: parent; size: 720; sprite: "fx/rays"; RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite } }
        Icon { id: glow; anchors.centerIn: parent; size: 560; sprite: "fx/glow" }
        Icon { id: aura; anchors.centerIn: parent; size: 420; sprite: "fx/glow-violet"; opacity: 0.6 }
        Item {
            id: closed
            anchors.fill: parent

            HoverMysteryChest { lid: lid; chest: body; hoverButtonConfig: Effects.hover; area: chestButton }

            Picture { id: body; width: 320; height: 320; sprite: "chest/mystery-body"; transformOrigin: Item.Bottom }
            Picture { id: lid; width: 320; height: 320; sprite: "chest/mystery-lid-closed" }
        }
        Picture { id: opened; anchors.fill: parent; sprite: "chest/mystery-open" }
        TapButton { id: chestButton; objectName: "chest"; anchors { fill: parent; margins: 40 } }
        PointerArea { id: block; objectName: "opening"; anchors.fill: parent }
    }
    OutlinedText {
        id: hint
        anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: Look.gap }
        text: "Tap the chest to open it!"
        fontSize: Look.titleText
    }
    Picture { id: streak; anchors { horizontalCenter: parent.horizontalCenter; bottom: ribbon.bottom; bottomMargin: -20 } width: 720; height: 72; sprite: "chest/streak" }
    Ribbon { id: ribbon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.large } text: "Mystery Chest" }
    OutlinedText { id: found; anchors { horizontalCenter: parent.horizontalCenter; top: ribbon.bottom; topMargin: Look.gap } text: "You found"; fontSize: Look.headingText }

    Item {
        id: rewards
        anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: -Look.wide }
        width: row.implicitWidth
        height: 176

        OpenMysteryChestReceivedPanel { contentParent: row; itemTemplate: Component { Reward {} } }

        Row { id: row; objectName: "rewards"; spacing: Look.margin }
    }
    Item {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.margin }
        width: 3 * 248 + 2 * Look.margin
        height: Look.touch

        ChangeStageMysteryButton { historyButton: history; goButton: again; goPos: Qt.point(248 + Look.margin, 0); claimByPointPos: Qt.point((248 + Look.margin) / 2, 0) }

        ActionButton {
            id: history
            objectName: "history"
            text: "History"
            scale: 0

            Closes { screen: UIId.OpenMysteryChestPopup }
            Opens { screen: UIId.HistoryLogPopup }
        }
        ActionButton {
            id: again
            objectName: "open more"
            text: "Open more"
            tone: "primary"

            RenewMysteryChestButton {}
            MysteryChestButtonByMaterialSetter { button: again }
            Closes { screen: UIId.OpenMysteryChestPopup }
            Opens { screen: UIId.ConfirmOpenMysteryChestPopup }
        }
        ActionButton {
            id: ok
            objectName: "done"
            x: again.x + 248 + Look.margin
            text: "OK"
            scale: 0

            Closes { screen: UIId.OpenMysteryChestPopup }
        }
    }
}
