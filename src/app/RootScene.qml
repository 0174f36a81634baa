import QtQuick
import Kavo

// The one scene of the game: the camera, and the long-lived objects in the order in which they come to life.
Item {
    anchors.fill: parent

    Camera {
        id: camera

        ConfigableCamera { defaultConfig: CameraConfig {} }
    }

    // The first screens load, and the fonts are made ready, while the long-lived objects are made.
    ScenePrefetch { scenes: ["LoginWindowScreen", "DelayResponsePanelScreen"] }
    FontPreparer { families: [Look.displayFont, Look.readingFont] }
    SceneInitializer {
        mainCamera: camera
        initializedObjectGroups: [
            InitializedObjectGroup {
                isActiveAfterInstantiate: true
                objectsToInstantiate: [
                    Component { Item { GameAudio {} } },
                    Component { Backdrop {} },
                    Component { Managers {} },
                    Component { HeroModelLayer {} },
                    Component { ScreenFlow {} }
                ]
            }
        ]
    }
}
