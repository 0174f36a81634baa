import QtQuick
import Kavo

// The burst of one element where a shot lands, upright however the shot was turned.
Item {
    id: burst

    property int element: HeroElement.Metal
    readonly property string elementName: HeroArt.elementNames[burst.element - 1]

    x: -128
    y: -128
    width: 256
    height: 256
    rotation: parent ? -parent.rotation : 0

    Picture { anchors.fill: parent; sprite: "battle/hit-" + burst.elementName }
    Item {
        anchors.centerIn: parent
        width: 64
        height: 64

        ParticleEffect {
            id: sparks
            sprites: ["fx/spark-" + burst.elementName, "fx/sparkle"]
            count: 14
            particleSize: 28
            lifetime: 0.45
            speed: 360
            gravity: 420
            playOnEnable: false
        }
    }
    BattleElementTagParticle { elementTag: burst.element; particle: sparks }
}
