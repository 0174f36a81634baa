import QtQuick
import Kavo

// Two pedestals that face each other, for the heroes of a fusion or a breeding, and `between` in the middle.
BaseScreen {
    property alias between: middle.sprite

    World {
        HeroStage { x: HeroPlaces.pairStages[0].x; y: HeroPlaces.pairStages[0].y; size: 0.5 }
        HeroStage { x: HeroPlaces.pairStages[1].x; y: HeroPlaces.pairStages[1].y; size: 0.5 }
        Icon {
            id: middle
            x: (HeroPlaces.pairStages[0].x + HeroPlaces.pairStages[1].x - size) / 2
            y: HeroPlaces.pairStages[0].y - 330
            size: 72

            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { to: HeroPlaces.pairStages[0].y - 342; duration: 1600; easing.type: Easing.InOutSine }
                NumberAnimation { to: HeroPlaces.pairStages[0].y - 330; duration: 1600; easing.type: Easing.InOutSine }
            }
        }
    }
}
