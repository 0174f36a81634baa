import QtQuick
import QtQuick.Layouts
import Kavo

// The chest shop: one chest or ten for Pebran and energy, the lucky points toward a claim, and the odds.
BasePopup {
    id: popup

    component Offer: Plate {
        id: offer

        property alias count: requester.numberChest
        property alias energyText: energy.label
        property alias pebranText: pebran.label
        property alias name: name.text
        readonly property alias button: open

        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 2 * Look.gap
        color: Look.well
        border.width: 0

        NumberChestOpenRequester { id: requester }

        ColumnLayout {
            id: body
            anchors { fill: parent; margins: Look.gap }
            spacing: Look.small

            RowLayout {
                spacing: Look.medium

                Heading { id: name; Layout.fillWidth: true; fontSize: Look.labelText }
                Amount { id: energy; icon: "icon/energy"; size: Look.hudText }
                Amount { id: pebran; icon: "icon/pebran"; size: Look.hudText }
            }
            ActionButton {
                id: open
                objectName: offer.name
                Layout.fillWidth: true
                text: "Open"
                tone: "primary"

                NumberMysteryChestRequestButton { numberChestRequest: requester }
                Opens { screen: UIId.ConfirmOpenMysteryChestPopup }
            }
        }
        MysteryChestButtonByMaterialSetter { button: open; numberChestRequest: requester; stage: MysteryChestTypeSetter.Interactable }
    }

    title: "Mystery Chest"
    panelWidth: 1180
    panelHeight: 620

    RefusalToast { commands: ["OPEN_MYSTERY_CHEST", "CLAIM_MYSTERY_CHEST_LUCKY_POINT"] }
    GetMysteryChestRequestHandler { claimFragmentByLuckyPoint: '{"id":"OPEN_MYSTERY_CHEST","data":[{"type":"LAND_FRAGMENT","number":1}]}' }
    MysteryChestRequireToken {
        simpleEnergyText: one.energyText
        simplePebranText: one.pebranText
        multiEnergyText: ten.energyText
        multiPebranText: ten.pebranText
        stringDefault: "-"
        stringFormat: "{0:N0}"
    }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.margin

        ColumnLayout {
            Layout.preferredWidth: 400
            Layout.fillWidth: false
            spacing: Look.gap

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 230

                Icon { anchors.centerIn: parent; size: 300; sprite: "fx/glow-violet" }
                Icon {
                    anchors.centerIn: parent
                    size: 260
                    sprite: "chest/mystery"

                    SequentialAnimation on anchors.verticalCenterOffset {
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: -8; duration: 1400; easing.type: Easing.InOutSine }
                        NumberAnimation { from: -8; to: 0; duration: 1400; easing.type: Easing.InOutSine }
                    }
                }
            }
            Well {
                InfoRow {
                    id: land
                    objectName: "land left"
                    name: "Land left"

                    RemainingFragmentsText { text: land.label }
                }
            }
            Well {
                RowLayout {
                    spacing: Look.medium

                    Item {
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 72

                        Icon { anchors.fill: parent; size: 72; sprite: "item/fragment-land" }
                        Item {
                            id: shade
                            width: parent.width
                            clip: true

                            Icon { size: 72; sprite: "item/fragment-land"; color: Look.deep; opacity: 0.7 }
                        }
                        ShadowClaimFragment { shadow: shade; height: 72 }
                    }
                    ColumnLayout {
                        spacing: 0

                        Caption { text: "Lucky points" }
                        Heading {
                            objectName: "lucky points"
                            fontSize: Look.headingText

                            MyLuckyPointText { normalColor: Look.ink; highlightColor: Look.gain }
                        }
                    }
                    ActionButton {
                        id: claim
                        objectName: "claim"
                        Layout.alignment: Qt.AlignRight
                        implicitWidth: 128
                        text: "Claim"
                        tone: "safe"

                        ClaimByLuckyPointButton {}
                    }
                    ButtonByLuckyPointSetter { button: claim; stage: MysteryChestTypeSetter.Interactable }
                }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 330
            Layout.fillWidth: false
            spacing: Look.gap

            Offer { id: one; name: "1 chest"; count: 1 }
            Offer { id: ten; name: "10 chests"; count: 10 }
            Sentence { text: "Each chest holds Pebran, VeKo or land fragments, or nothing but a lucky point."; fontSize: Look.hudText; color: Look.soft }
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Look.small

            Heading { text: "Rewards and odds"; fontSize: Look.labelText }
            ScrollList {
                id: rates
                objectName: "odds"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Look.tiny

                MysteryChestRewardRateViewer {
                    scroller: rates
                    cellView: Component {
                        Item {
                            MysteryChestRewardRateFrameCoreView { id: rate }
                            MysteryChestRewardRateFrameCellView { mysteryChestRewardRateFrameCoreView: rate }

                            Plate { anchors.fill: parent; border.width: 0 }
                            Label {
                                id: name
                                anchors { fill: parent; leftMargin: Look.gap; rightMargin: 96 }
                                fontFamily: Look.readingFont
                                fontSize: Look.hudText

                                MysteryChestRewardRateNameText { coreView: rate; stringDefault: "-"; stringFormat: "{0:N0} {1}" }
                                MysteryChestRateTextColor { coreView: rate; text: name; lowColor: Look.ink; midColor: Look.frame; highColor: Look.gain }
                            }
                            Heading {
                                anchors { fill: parent; rightMargin: Look.gap }
                                align: Qt.AlignRight
                                fontSize: Look.hudText

                                MysteryChestRewardRateText { coreView: rate; stringDefault: "-" }
                            }
                        }
                    }
                }
            }
        }
    }
}
