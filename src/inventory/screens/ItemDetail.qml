import QtQuick
import QtQuick.Layouts
import Kavo

// The picked item: its rarity, and what it has left of its use.
InventoryDetailWell {
    id: detail

    readonly property alias view: view

    component Kind: ColumnLayout {
        property alias name: kindName.text
        readonly property alias rarity: rarity

        Layout.fillWidth: true
        spacing: Look.small

        RowLayout {
            spacing: Look.small

            Heading { id: kindName; objectName: "picked name"; Layout.fillWidth: true; fontSize: Look.labelText }
            Picture {
                id: rarity
                objectName: "rarity"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 40

                OutlinedText { anchors.fill: parent; align: Qt.AlignHCenter; fontSize: Look.captionText; ItemInventoryRarityText {} }
            }
        }
    }

    ItemInventoryCoreView { id: view }
    ExpCardCoreViewSetter { expCardCoreView: expCard }
    FusionStoneCoreViewSetter { fusionStoneCoreView: fusionStone }
    TrainingHouseCoreViewSetter { trainingHouseCoreView: trainingHouse }
    ExpCardCoreView { id: expCard }
    FusionStoneCoreView { id: fusionStone }
    TrainingHouseCoreView { id: trainingHouse }

    EmptyNote {
        anchors.centerIn: parent
        width: parent.width
        icon: "item/exp-card"
        text: "No item picked."

        ItemInventoryActiveSetter { activeDefault: true; activeWhenUpdateView: false }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Look.small

        ItemInventoryActiveSetter {}

        InventoryDetailHeader { id: header; ItemInventoryImage { image: header.picture; artSet: ItemArt.items } }
        Kind {
            id: card
            name: "Exp Card"

            ItemInventoryActiveByTypeSetter { itemType: FragmentType.ExpCard }
            ExpCardRarityBackground { coreView: expCard; background: card.rarity; artSet: ItemArt.rarityBadges }

            InfoRow {
                id: battles
                name: "Battles"

                ExpCardBattleNumberText { coreView: expCard; text: battles.label }
                ExpCardBattleNumberTextColor { coreView: expCard; text: battles.label; defaultColor: Look.ink; usedColor: Look.ink; maxColor: Look.loss }
            }
            InfoRow { id: cardStars; name: "Stars"; icon: "icon/star"; ExpCardStarText { coreView: expCard; text: cardStars.label } }
            InfoRow { id: booster; name: "Experience"; icon: "icon/exp"; ExpCardXBoosterText { coreView: expCard; text: booster.label } }
        }
        Kind {
            id: stone
            name: "Fusion Stone"

            ItemInventoryActiveByTypeSetter { itemType: FragmentType.FusionStone }
            FusionStoneRarityBackground { coreView: fusionStone; background: stone.rarity; artSet: ItemArt.rarityBadges }

            InfoRow {
                id: points
                name: "Points"

                FusionStonePointText { coreView: fusionStone; text: points.label }
                FusionPointTextColor { coreView: fusionStone; text: points.label; defaultColor: Look.ink; usedColor: Look.ink; maxColor: Look.loss }
            }
            InfoRow { id: stoneStars; name: "Stars"; icon: "icon/star"; FusionStoneStarText { coreView: fusionStone; text: stoneStars.label } }
            InfoRow {
                id: element
                name: "Element"

                FusionStoneElementImage { coreView: fusionStone; icon: element.picture; artSet: HeroArt.elementIcons }
            }
        }
        Kind {
            id: house
            name: "Training House"

            ItemInventoryActiveByTypeSetter { itemType: FragmentType.TrainingHouse }
            TrainingHouseRarityBackground { coreView: trainingHouse; background: house.rarity; artSet: ItemArt.rarityBadges }

            Caption { text: "Rooms" }
            Flow {
                id: rooms
                objectName: "rooms"
                Layout.fillWidth: true
                spacing: Look.small

                TrainingHouseRoomSetter {
                    coreView: trainingHouse
                    parent: rooms
                    roomTemplate: Component {
                        Picture {
                            id: room
                            width: 64
                            height: 64

                            TrainingHouseRoomView { background: room; starText: stars; starRarityArtSet: SharedArt.stars }
                            OutlinedText { id: stars; anchors.fill: parent; anchors.topMargin: Look.small; align: Qt.AlignHCenter; fontSize: Look.labelText }
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
