import QtQuick
import Kavo

// What the hero of the info window stands on, between the picker and the hero's panel.
BaseScreen {
    World {
        Icon {
            x: HeroPlaces.infoStage.x - size / 2
            y: HeroPlaces.infoStage.y - size * 0.62
            size: 520
            sprite: "fx/glow"
        }
        HeroStage { x: HeroPlaces.infoStage.x; y: HeroPlaces.infoStage.y; size: 0.85 }
    }
}
