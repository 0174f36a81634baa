import QtQuick
import Kavo

// Where the hero whose levels are restored stands.
BaseScreen {
    World {
        Icon { x: HeroPlaces.restoreStage.x - size / 2; y: HeroPlaces.restoreStage.y - size * 0.62; size: 480; sprite: "fx/glow-violet" }
        HeroStage { x: HeroPlaces.restoreStage.x; y: HeroPlaces.restoreStage.y; size: 0.8 }
    }
}
