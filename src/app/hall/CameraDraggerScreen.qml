import QtQuick
import Kavo

BaseScreen {
    DragSurface {
        anchors.fill: parent

        CameraDragger { dragConfig: CameraDragConfig { speed: 0.05; duration: 0.5; ease: Easing.OutCubic } }
    }
}
