import QtQuick
import Kavo

// The three pedestals of the battle team: the main hero in front, the supports behind.
BaseScreen {
    World {
        HeroStage { x: HeroPlaces.teamStages[1].x; y: HeroPlaces.teamStages[1].y; size: 0.45 }
        HeroStage { x: HeroPlaces.teamStages[2].x; y: HeroPlaces.teamStages[2].y; size: 0.45 }
        HeroStage { x: HeroPlaces.teamStages[0].x; y: HeroPlaces.teamStages[0].y; size: 0.62 }
    }
}
