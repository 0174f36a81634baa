import QtQuick
import Kavo

// What lives in the hall's sky behind the islands: far rocks, birds and an airship.
Item {
    component Bird: Picture {
        id: bird

        // A wing beat's two halves, which the ambient clock times: nothing runs at every frame to flap a wing.
        readonly property real beat: (0.7 + bird.width * 0.006) / 2

        sprite: Math.floor(wings.time / beat) % 2 ? "world/bird-down" : "world/bird-up"

        AmbientClock { id: wings }
        MoveToPositionXMotion { duration: 70; isRepeat: true; leftPoint: -13; rightPoint: 13 }
    }

    component FarIsland: Picture {
        sprite: "world/island-far"
        opacity: 0.7

        FloatingObject { distanceFloating: 0.06; durationFloating: 3.4 }
    }

    Item {
        ParallaxLayer { multiplier: 0.6 }
        FarIsland { x: -380; y: 18; width: 58; height: 62 }
        FarIsland { x: 574; y: -100; width: 52; height: 56 }
    }
    Item {
        ParallaxLayer { multiplier: 0.35 }
        Bird { x: -190; y: -222; width: 34; height: 20 }
        Bird { x: -150; y: -242; width: 26; height: 15 }
        Bird { x: 160; y: -228; width: 28; height: 16 }
        Picture {
            x: 450
            y: -262
            width: 100
            height: 80
            sprite: "world/airship"

            MoveToPositionXMotion { directionType: DirectionType.RightToLeft; duration: 160; isRepeat: true; leftPoint: -14; rightPoint: 13 }
            FloatingObject { distanceFloating: 0.08; durationFloating: 2.8 }
        }
    }
}
