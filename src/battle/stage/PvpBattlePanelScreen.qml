import QtQuick
import Kavo

// The battle's stage behind the hero models: the platform, the boss and the shot that flies at it.
BaseScreen {
    World {
        Picture { x: -600; y: 30; width: 1200; height: 350; sprite: "world/stage" }
        Picture { x: -420; y: -70; width: 90; height: 130; sprite: "world/brazier" }
        Picture { x: 330; y: -70; width: 90; height: 130; sprite: "world/brazier" }
        Item {
            objectName: "boss"
            x: -240
            y: -268

            BossModelPoolEventHandler {
                battleConfig: BattleConfig {
                    BossConfig {
                        identity: BossIdentity.Ember
                        model: BossRig {
                            name: "ember"; identity: BossIdentity.Ember
                            backPivot: Qt.point(240, 280); armLeftPivot: Qt.point(120, 250); armRightPivot: Qt.point(360, 250); facePivot: Qt.point(240, 260)
                        }
                    }
                    BossConfig {
                        identity: BossIdentity.Smoke
                        model: BossRig {
                            name: "smoke"; identity: BossIdentity.Smoke
                            backPivot: Qt.point(330, 90); armLeftPivot: Qt.point(120, 270); armRightPivot: Qt.point(360, 270); facePivot: Qt.point(240, 240)
                        }
                    }
                    BossConfig {
                        identity: BossIdentity.Tornado
                        model: BossRig {
                            name: "tornado"; identity: BossIdentity.Tornado
                            backPivot: Qt.point(250, 350); armLeftPivot: Qt.point(150, 210); armRightPivot: Qt.point(350, 210); facePivot: Qt.point(250, 190)
                        }
                    }
                    BossConfig {
                        identity: BossIdentity.Trash
                        model: BossRig {
                            name: "trash"; identity: BossIdentity.Trash; hasTop: true
                            backPivot: Qt.point(240, 388); armLeftPivot: Qt.point(140, 240); armRightPivot: Qt.point(340, 240); facePivot: Qt.point(240, 220)
                        }
                    }
                    BossConfig {
                        identity: BossIdentity.Virus
                        model: BossRig {
                            name: "virus"; identity: BossIdentity.Virus
                            backPivot: Qt.point(240, 200); armLeftPivot: Qt.point(145, 255); armRightPivot: Qt.point(335, 255); facePivot: Qt.point(240, 210)
                        }
                    }
                }
            }
        }
        // A shot leaves from the hand of the hero who swings: the start point on that hero's side moves there.
        Item { id: leftStart; objectName: "left shot start"; x: -331.2; y: 28.8 }
        Item { id: rightStart; objectName: "right shot start"; x: 331.2; y: 28.8 }
        Item {
            id: shots

            EffectBattleHandler { shooter: shooter; effectPointFromLeft: leftStart; effectPointFromRight: rightStart }

            Item {
                id: projectile
                objectName: "projectile"

                PathWalker { travelTime: 0.45 }
                ShootingEffect {
                    id: shooter
                    shootSound: "shoot"
                    getHitSoundEffects: ["hit"]
                    particleSystemsShootTemplates: [
                        Component { ElementShot { element: HeroElement.Metal } },
                        Component { ElementShot { element: HeroElement.Wood } },
                        Component { ElementShot { element: HeroElement.Water } },
                        Component { ElementShot { element: HeroElement.Earth } },
                        Component { ElementShot { element: HeroElement.Fire } }
                    ]
                    particleSystemGetHitTemplates: [
                        Component { ElementBurst { element: HeroElement.Metal } },
                        Component { ElementBurst { element: HeroElement.Wood } },
                        Component { ElementBurst { element: HeroElement.Water } },
                        Component { ElementBurst { element: HeroElement.Earth } },
                        Component { ElementBurst { element: HeroElement.Fire } }
                    ]
                    bezierSplineLeftToRight: BezierPath {
                        startPoint: leftStart; startControl: Qt.point(-3.4, 2.6); endControl: Qt.point(-1.6, 2.6); end: Qt.point(-0.3, 1.3)
                    }
                    bezierSplineRightToLeft: BezierPath {
                        startPoint: rightStart; startControl: Qt.point(3.4, 2.6); endControl: Qt.point(1.6, 2.6); end: Qt.point(0.3, 1.3)
                    }
                }
            }
        }
    }
    BattleScreenPresence {}
    BossModelsInitializer { delayTimer: Look.battleBossDelay }
    BattleHeroModelsPresenter { ownerHeroPosition: Qt.point(-5.6, -2.1); opinionHeroPosition: Qt.point(5.6, -2.1); heroScale: Qt.point(0.85, 0.85) }
    BattleModelAnimationManager {}
}
