import QtQuick
import Kavo

// A floating island with a building and a name plate, all one target. Items in its braces stand on the lawn's middle.
Collider {
    id: island

    default property alias dressing: lawn.data
    property alias name: label.text
    property alias building: building.sprite
    property alias ground: ground.sprite
    // Where the middle of the lawn is, from the middle of the hall.
    property point place
    property real groundScale: 0.68
    property real buildingScale: 0.72
    // How far below the middle of the lawn the building's drawing ends.
    property real footing: 14
    property alias period: floating.durationFloating
    property alias feature: access.featureId
    // A tap sends these two: a window to switch to, or a popup to open, perhaps with its first page.
    property alias action: entrance.action
    property alias screen: entrance.uiId
    property alias page: firstPage.uiId
    property bool hasPlate: true
    readonly property bool isOpen: gate.canAccess
    // The hall, which spreads its islands apart; untyped, since the two files name each other.
    readonly property var islands: parent

    x: place.x * islands.spreadX - width / 2
    y: place.y * islands.spreadY - body.lawnY
    width: ground.width - Look.gap
    height: body.lawnY + ground.height * 0.5

    RequestUICollider {
        id: gate
        request: UIRequest { id: entrance; action: UIAction.Switch; haveAnimation: true }
        onSent: {
            click.play()
            if (island.page) firstPage.send()
        }
        onRefused: shut.show()
    }
    UIRequest { id: firstPage; action: UIAction.Open; haveAnimation: true }
    AccessFeatureCollider { id: access; featureId: FeatureId.Battle; spriteRenderer: building }
    MainBuildingMouseEffect { glowRenderer: glow; config: MainBuildingMouseEffectConfig { glowFadeHover: 0.9 } }
    SoundCue { id: click; clip: "whoosh"; isAction: false }
    ToastData { id: shut; content: "Sign in as Master to use this." }

    Item {
        id: body

        readonly property real lawnY: building.height - island.footing

        width: island.width
        height: island.height
        scale: island.pressed ? 0.95 : 1

        Behavior on scale { NumberAnimation { duration: Look.releaseMs; easing.type: Easing.OutBack } }
        FloatingObject { id: floating; distanceFloating: 0.07 }

        // Hidden while it is clear, so that a float step redraws the island alone and not the room of its glow.
        Icon { id: glow; x: building.x + (building.width - width) / 2; y: building.y + (building.height - height) / 2; size: building.width * 1.7; sprite: "fx/glow"; opacity: 0; visible: opacity > 0 }
        // The ground and the building as one picture at the device's pixels, which the float moves by whole pixels
        // and copies, rather than two pictures resampled at every step.
        GraphicGroup {
            width: body.width
            height: body.height

            Picture {
                id: ground
                anchors.horizontalCenter: parent.horizontalCenter
                y: body.lawnY - height * 0.2
                width: 320 * island.groundScale
                height: 230 * island.groundScale
                sprite: "world/island-a"
            }
            Picture {
                id: building
                anchors.horizontalCenter: parent.horizontalCenter
                width: implicitWidth * island.buildingScale
                height: implicitHeight * island.buildingScale
            }
        }
        Item { id: lawn; x: parent.width / 2; y: body.lawnY }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.lawnY + 18
            width: caption.width + 2 * Look.gap + Look.small
            height: 42
            visible: island.hasPlate
            color: island.isOpen ? Look.paper : Look.disabled

            Row {
                id: caption
                anchors.centerIn: parent
                spacing: Look.tiny

                Icon { anchors.verticalCenter: parent.verticalCenter; size: 28; sprite: "icon/lock"; visible: !island.isOpen }
                Heading { id: label; anchors.verticalCenter: parent.verticalCenter; fontSize: Look.labelText }
            }
        }
    }
}
