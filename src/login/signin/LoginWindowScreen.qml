import QtQuick
import Kavo

// The title screen.
BaseScreen {
    id: screen

    LoginWindowController {
        id: controller
        screenId: ScreenID.LoginWindow
        classification: Classification.Window
        emitEvenEnableDisableWithoutLogin: true
        bntConnectWallet: play
        agreeTermsToggle: agree
        onTermsPassed: openForm.send()
    }
    ThemeChanger { theme: Themes.hall }
    // Rocks drift through the title screen's sky, and leave with it.
    DecorUser { decorID: DecoObjectId.NormalRock }
    BusListener { eventName: "ERRORYetNotAgreeTerm"; onHeard: mustAgree.show() }
    ToastData { id: mustAgree; content: "Please agree to the Terms of Use first."; toastLevel: ToastLevel.Danger }
    UIRequest { id: openForm; action: UIAction.Open; uiId: UIId.LoginFormPopup; haveAnimation: true }
    Connections {
        target: screen.ui
        function onOpening() {
            islandsArrive.show()
            tagline.opacity = 0
            tagline.scale = 0
            taglineArrives.open()
        }
    }

    Item {
        anchors.centerIn: parent

        // Each island slides in from its side of the sky whenever the title screen opens.
        Item { id: offLeft; x: -screen.width * 0.5 }
        Item { id: offRight; x: screen.width * 0.5 }
        Item { id: home }
        Item {
            id: leftSlider

            ObjectMotion {
                id: leftArrives
                motionObject: leftSlider
                motionConfigShow: MotionConfig { positionTransformStart: offLeft; positionTransformTarget: home; duration: Look.titleArriveSeconds; ease: Easing.OutBack }
                motionConfigHide: MotionConfig { positionTransformStart: home; positionTransformTarget: offLeft; duration: Look.titleArriveSeconds; ease: Easing.InBack }
            }
            MascotIsland {
                x: -screen.width * 0.345
                y: 110
                size: 340
                period: 2.6

                Mascot { x: -70; y: -4; element: "wood"; size: 200; phase: 0.3 }
                Mascot { x: 50; y: 18; element: "fire"; size: 250 }
            }
        }
        Item {
            id: rightSlider

            ObjectMotion {
                id: rightArrives
                motionObject: rightSlider
                motionConfigShow: MotionConfig { positionTransformStart: offRight; positionTransformTarget: home; duration: Look.titleArriveSeconds; ease: Easing.OutBack }
                motionConfigHide: MotionConfig { positionTransformStart: home; positionTransformTarget: offRight; duration: Look.titleArriveSeconds; ease: Easing.InBack }
            }
            MascotIsland {
                x: screen.width * 0.345
                y: 100
                size: 340
                sprite: "world/island-b"
                period: 3.1

                Mascot { x: 72; y: -4; element: "metal"; size: 200; facesLeft: true; phase: 0.8 }
                Mascot { x: -50; y: 18; element: "water"; size: 250; facesLeft: true; phase: 0.55 }
            }
        }
        ObjectMotionsHandler { id: islandsArrive; objectMotions: [leftArrives, rightArrives] }
        Item {
            FloatingObject { distanceFloating: 0.07; durationFloating: 2.2 }
            MoveRepeatObject {}
            Item {
                x: -300
                y: -290
                width: 600
                height: 240

                Picture { anchors.centerIn: parent; sprite: "brand/logo"; width: 620; height: 264 }
                Item {
                    anchors.fill: parent

                    ParticleEffect { sprites: ["fx/sparkle"]; count: 8; particleSize: 30; lifetime: 2; speed: 24; loop: true; ambient: true }
                }
            }
        }
        OutlinedText {
            id: tagline
            x: -width / 2
            y: -34
            transformOrigin: Item.Center
            text: "Gather heroes. Topple bosses."
            fontSize: Look.titleText

            // It grows into place as the islands arrive.
            Motion { id: taglineArrives; canvasGroup: tagline; minScale: 1; maxScale: 0; duration: Look.titleArriveSeconds; easeType: Easing.OutBack }
        }
        // It swells and settles at the ambient pace, in the frames in which the heroes breathe, through nine sizes that
        // are each painted once, as one picture.
        GraphicGroup {
            keeps: 9

            ActionButton {
                id: play
                x: -width / 2
                y: 84
                width: 360
                height: 104
                tone: "primary"
                icon: "icon/sword"
                iconSize: 56
                text: "Play"
                label.fontSize: Look.screenTitleText
                onClicked: controller.connectWallet()
                scale: 1 + 0.005 * Math.round(4 * (1 - Math.cos(swell.time / 1.8 * 2 * Math.PI)))

                AmbientClock { id: swell }
            }
        }
    }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.large }
        width: consent.width + 2 * Look.gap
        height: Look.touch

        Row {
            id: consent
            anchors.centerIn: parent
            spacing: Look.small

            CheckBox { id: agree; text: "I agree to the"; AcceptedTermsToggle {} }
            TapButton {
                id: termsLink
                width: link.implicitWidth + Look.small
                height: Look.touch

                Sentence { id: link; height: parent.height; text: "<u>Terms of Use</u>"; wrap: false; color: Look.frame }
                Opens { screen: UIId.TermsOfUsePopup }
                HoverText { area: termsLink; text: link; textConfig: Effects.link }
            }
        }
    }
    OutlinedText {
        anchors { right: parent.right; bottom: parent.bottom; margins: Look.margin }
        fontSize: Look.captionText

        ApplicationVersionText { versionFormat: "Version {0}" }
    }
}
