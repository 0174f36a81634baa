import QtQuick
import QtQuick.Layouts
import Kavo

// One stat of a hero: the drawing and name of its body part, and the figure. `viewer` writes the figure.
RowLayout {
    id: row

    property int stat: 1
    readonly property alias viewer: viewer

    Layout.fillWidth: true
    spacing: Look.small

    Icon { size: 28; sprite: HeroArt.statIconSprites[row.stat - 1] }
    Caption { Layout.fillWidth: true; text: HeroArt.statNameTexts[row.stat - 1] }
    Heading { id: figure; fontSize: Look.hudText; text: "-" }
    HeroStatViewer { id: viewer; valueText: figure }
}
