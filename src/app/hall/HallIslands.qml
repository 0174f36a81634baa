import QtQuick
import Kavo

// The hall's islands, each of which leads to one part of the game. They move apart on a wider or taller canvas.
Item {
    id: islands

    property real spreadX: 1
    property real spreadY: 1

    component Lanterns: Picture {
        property real stretch: 1

        width: 190 * stretch * stretch
        height: 76
        sprite: "world/lantern-string"
        fit: FitMode.Stretch
    }

    Lanterns { stretch: islands.spreadX; x: -116 - width; y: -168 }
    Lanterns { stretch: islands.spreadX; x: 116; y: -176; rotation: -6 }

    HallIsland {
        name: "Heroes"
        building: "building/heroes"
        ground: "world/island-b"
        place: "-318,-102"
        period: 2.4
        feature: FeatureId.SelectHero
        screen: UIId.HeroInfoWindow
    }
    HallIsland {
        name: "Lottery"
        building: "building/lottery"
        place: "318,-108"
        period: 2.9
        action: UIAction.Open
        screen: UIId.LotteryShopPopup
    }
    HallIsland {
        name: "Fusion"
        building: "building/fusion"
        place: "-512,18"
        period: 2.7
        feature: FeatureId.Fusion
        screen: UIId.FusionWindow
    }
    HallIsland {
        name: "Bank"
        building: "building/bank"
        place: "508,36"
        period: 2.2
        feature: FeatureId.LockReward
        action: UIAction.Open
        screen: UIId.BankNavigator
        page: UIId.LockRewardPopup
    }
    HallIsland {
        id: arena
        building: "building/arena"
        place: "0,22"
        groundScale: 1.3
        buildingScale: 0.86
        footing: 30
        period: 3
        hasPlate: false
        action: UIAction.Open
        screen: UIId.ArenaNavigator
        page: UIId.PvpOverviewPopup

        Picture { x: -200; y: -88; width: 64; height: 88; sprite: "world/tree" }
        Picture { x: 142; y: -80; width: 56; height: 77; sprite: "world/tree" }
        Picture {
            x: 98
            y: 8
            width: 72
            height: 198
            sprite: "world/waterfall"

            Item {
                x: 24
                y: 20
                width: 24
                height: 60

                ParticleEffect { sprites: ["fx/bubble"]; count: 7; particleSize: 14; lifetime: 1.1; speed: 110; direction: 270; spread: 4; gravity: 60; loop: true; ambient: true }
            }
        }
        Picture {
            x: -width / 2
            y: 50
            width: 212
            height: 80
            sprite: arena.pressed ? "ui/button-primary-pressed" : "ui/button-primary-normal"
            borders: [30, 38, 30, 38]

            Amount { anchors { centerIn: parent; verticalCenterOffset: -5 } icon: "icon/sword"; text: "Arena"; size: Look.titleText }
        }
    }
    HallIsland {
        name: "Breeding"
        building: "building/breeding"
        ground: "world/island-b"
        place: "-236,226"
        period: 2.5
        feature: FeatureId.Breeding
        screen: UIId.BreedingWindow
    }
    HallIsland {
        name: "Tree Farm"
        building: "building/tree-farm"
        ground: "world/island-b"
        place: "294,216"
        period: 2.8
        screen: UIId.TreeFarmWindow
    }
    HallIsland {
        name: "Mystery Chest"
        building: "building/mystery-chest"
        ground: "world/island-b"
        place: "-482,248"
        buildingScale: 0.6
        period: 2.1
        action: UIAction.Open
        screen: UIId.MysteryChestPopup

        Item {
            x: -50
            y: -90
            width: 100
            height: 60

            ParticleEffect { sprites: ["fx/sparkle"]; count: 4; particleSize: 22; lifetime: 1.6; speed: 30; spread: 90; loop: true; ambient: true }
        }
    }
}
