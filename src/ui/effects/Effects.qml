pragma Singleton
import QtQuick
import Kavo

// The shared settings of button, text and chest effects.
QtObject {
    id: effects

    readonly property ButtonSoundEffect clickSound: ButtonSoundEffect { buttonOnClickEffect: "click" }
    readonly property ClickButtonConfig click: ClickButtonConfig {
        normal: ClickButtonSetting { duration: Look.releaseMs / 1000; ease: Easing.OutBack }
        press: ClickButtonSetting { scale: 0.92; duration: Look.pressMs / 1000 }
        chestIn: ClickButtonSetting { scale: 0.9; duration: 0.08 }
        chestOut: ClickButtonSetting { duration: 0.15; ease: Easing.OutBack }
        shake: ClickButtonSetting { scale: 1.08; up: 48; duration: 0.25; durationShake: 0.9; strength: 22; vibrato: 22 }
    }
    readonly property HoverButtonConfig hover: HoverButtonConfig {
        normal: HoverButtonSetting { duration: 0.1 }
        moveY: HoverButtonSetting { up: 6; duration: 0.15 }
        chestIn: HoverButtonSetting { scale: 1.05; up: 14; duration: 0.18 }
        chestOut: HoverButtonSetting { duration: 0.25; ease: Easing.OutBack }
    }
    // A navigator's open tab leans out toward its page.
    readonly property TabTweenSetting tabNormal: TabTweenSetting {
        textColor: Look.light
        duration: Look.releaseMs / 1000
        ease: Easing.OutBack
    }
    readonly property TabTweenSetting tabSelected: TabTweenSetting {
        textColor: Look.ink
        position: Qt.point(Look.medium, 0)
        duration: Look.releaseMs / 1000
        ease: Easing.OutBack
    }
    readonly property FadeConfig fade: FadeConfig {
        normal: FadeSetting { duration: 0.35 }
        invincible: FadeSetting { visible: 0; duration: 0.01 }
        blur: FadeSetting { visible: 0.5; duration: 0.25 }
        scale: FadeSetting { scale: 1.1; duration: 0.25; ease: Easing.OutBack }
        scaleOut: FadeSetting { visible: 0; scale: 0; duration: Look.popupOutSeconds; ease: Easing.InQuad }
        scaleIn: FadeSetting { duration: Look.popupInSeconds; ease: Easing.OutBack }
    }
    // The opened chest comes in, then dims behind what it held.
    readonly property FadeConfig chestReveal: FadeConfig {
        normal: FadeSetting { duration: 0.3 }
        invincible: FadeSetting { visible: 0.35; duration: 0.4 }
        blur: effects.fade.blur
        scale: effects.fade.scale
        scaleOut: effects.fade.scaleOut
        scaleIn: effects.fade.scaleIn
    }
    readonly property TextConfig textOnDark: TextConfig {
        normal: TextSetting { color: Look.light }
        hover: TextSetting { color: Look.accent }
    }
    readonly property TextConfig link: TextConfig {
        normal: TextSetting { color: Look.frame }
        hover: TextSetting { color: Look.frameShade }
    }
    readonly property TextConfig textOnPaper: TextConfig {
        normal: TextSetting { color: Look.ink }
        hover: TextSetting { color: Look.frame }
    }
}
