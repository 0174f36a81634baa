import QtQuick
import Kavo

// A floating island with a pedestal, on which a hero model stands: its feet are at the item's origin.
Item {
    property real size: 1

    scale: size

    Picture { x: -190; y: -34; width: 380; height: 274; sprite: "world/island-a" }
    Picture { x: -150; y: -46; width: 300; height: 100; sprite: "ui/pedestal" }
    Item {
        x: -130
        y: -300
        width: 260
        height: 240

        ParticleEffect { sprites: ["fx/sparkle"]; count: 5; particleSize: 20; lifetime: 2.2; speed: 16; spread: 180; loop: true }
    }
}
