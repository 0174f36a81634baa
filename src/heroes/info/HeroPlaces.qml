pragma Singleton
import QtQuick
import Kavo

// Where hero models stand on the heroes' screens, in design pixels from the world's origin, y downward. The
// sceneries are drawn there and the models are asked for there, in world units.
QtObject {
    // The stage between the picker and the right-hand panel is a little right of the middle.
    readonly property real stageX: (Look.heroPickerWidth - Look.heroPanelWidth) / 2
    readonly property point infoStage: Qt.point(stageX, 64)
    readonly property point restoreStage: Qt.point(stageX, 110)
    readonly property var teamStages: [Qt.point(stageX, 190), Qt.point(stageX - 112, 40), Qt.point(stageX + 112, 40)]
    readonly property var pairStages: [Qt.point(stageX - 96, 120), Qt.point(stageX + 96, 120)]

    function unit(place: point): point {
        return Qt.point(place.x / 72, -place.y / 72)
    }
}
