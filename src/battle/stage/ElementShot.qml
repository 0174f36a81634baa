import QtQuick
import Kavo

// The shot of one element in flight, its nose at the projectile's point, with sparks of its colour trailing behind.
Item {
    id: shot

    property int element: HeroElement.Metal
    readonly property string elementName: HeroArt.elementNames[shot.element - 1]

    x: -140
    y: -48
    width: 192
    height: 96

    Picture { anchors.fill: parent; sprite: "battle/shot-" + shot.elementName }
    Item {
        id: tail
        x: 0
        y: 28
        width: 120
        height: 40

        ParticleEffect {
            id: trail
            sprites: ["fx/spark-" + shot.elementName, "fx/sparkle"]
            count: 10
            particleSize: 22
            lifetime: 0.4
            speed: 180
            direction: 180
            spread: 50
            loop: true
            playOnEnable: false
        }
    }
    BattleElementTagParticle { elementTag: shot.element; particle: trail }
}
