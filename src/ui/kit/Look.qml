pragma Singleton
import QtQuick

// The game's one theme, a toy box at dusk: every colour, size and timing that screens share.
QtObject {
    readonly property color ink: "#2A1846"
    readonly property color night: "#3A2A70"
    readonly property color deep: "#1E1240"
    readonly property color scrim: Qt.alpha(deep, 0.74)
    readonly property color shadow: Qt.alpha(ink, 0.3)

    readonly property color paper: "#FFF4DE"
    readonly property color well: "#F1DDBB"
    readonly property color edge: "#E6C6AE"
    readonly property color groove: "#5B47A3"
    readonly property color frameLight: "#A98BF5"
    readonly property color frame: "#6B4BC8"
    readonly property color frameShade: "#49329A"

    // Text on paper is ink, soft, gain or loss; on dark it is light or accent.
    readonly property color soft: "#6A4C86"
    readonly property color gain: "#17693F"
    readonly property color loss: "#8C1B44"
    readonly property color light: "#FFF8EA"
    readonly property color disabled: "#C4BBD2"
    readonly property color disabledInk: "#51446B"

    readonly property color accentLight: "#FFF0A0"
    readonly property color accent: "#FFC53D"
    readonly property color accentShade: "#E88A24"
    readonly property color dangerLight: "#FF8A8F"
    readonly property color danger: "#C62548"
    readonly property color safeLight: "#A6F5B4"
    readonly property color safe: "#45D37F"
    // By rarity, from 1.
    readonly property var rarities: ["#ADA5BF", "#58C75F", "#42A5F5", "#A862F0", "#FFB52E", "#FF5488"]

    readonly property string displayFont: "League Spartan"
    readonly property string readingFont: "Quicksand"
    readonly property int hugeText: 72
    readonly property int screenTitleText: 44
    readonly property int titleText: 36
    readonly property int headingText: 28
    readonly property int labelText: 24
    readonly property int hudText: 22
    readonly property int captionText: 20

    readonly property int tiny: 4
    readonly property int small: 8
    readonly property int medium: 12
    readonly property int gap: 16
    readonly property int margin: 24
    readonly property int large: 32
    readonly property int wide: 48
    readonly property int touch: 80
    // The design canvas is this tall; a taller screen shows more above and below it.
    readonly property int canvasHeight: 720
    readonly property int outline: 3
    readonly property int rowRadius: 14
    readonly property int cardRadius: 18
    // A navigator's pages, and the column of tabs beside them.
    readonly property int pageWidth: 840
    readonly property int pageHeight: 580
    readonly property int pageTabsWidth: 212
    // The heroes' screens: the picker on the left, a panel on the right, and the stage with the models between.
    readonly property int heroScreenTop: 108
    readonly property int heroPickerWidth: 464
    readonly property int heroPanelWidth: 380
    readonly property int heroCellSize: 210
    // A card of the bag's grids, three to a row.
    readonly property int bagCardWidth: 152

    // QML animations count milliseconds; clips and tweens count seconds.
    readonly property int pressMs: 60
    readonly property int releaseMs: 140
    readonly property real popupInSeconds: 0.22
    readonly property real popupOutSeconds: 0.14
    readonly property real screenFadeSeconds: 0.25
    readonly property real titleArriveSeconds: 0.8
    // An idle hero breathes in and out in this time.
    readonly property real breathSeconds: 1.6
    readonly property real barSeconds: 0.4

    // The `z` of the scene's layers, back to front.
    readonly property int backdropLayer: 0
    readonly property int environmentLayer: 10
    readonly property int modelLayer: 20
    readonly property int windowLayer: 30
    readonly property int popupLayer: 40
    readonly property int systemLayer: 50

    // Battles: the seconds after a hit is announced at which each step of its showing happens, and after the end
    readonly property real battleShowCardWin: 0.3
    readonly property real battleHideCardWin: 1.6
    readonly property real battleHeroStartAttack: 1.0
    readonly property real battleShowDamageText: 2.1
    readonly property real battleHealthBarChange: 2.2
    readonly property real battleResultDelay: 2.5
    // Shorter than the result's delay, so that the boss has gone before the result shows.
    readonly property real battleBossDelay: 1.8
    readonly property real battleIntroSeconds: 2.5
    // The canvas at its widest, on a 21:9 screen: what flies off screen goes at least this far.
    readonly property int widestCanvasWidth: 1680
    // The damage number of a hit rises for this long.
    readonly property real damageFloatSeconds: 0.7
    // The picked card rises and grows.
    readonly property real cardPickSeconds: 0.14
    readonly property real cardTurnSeconds: 0.5
    readonly property real supportPortrait: 64
    readonly property real phaseFlySeconds: 0.35
    readonly property real phaseHoldSeconds: 1.4
    readonly property real phaseBuffLag: 0.12
    readonly property int cardPickRise: -22
}
