import QtQuick
import QtQuick.Layouts
import Kavo

// A switch and a volume each for the music and the effects.
ColumnLayout {
    component Channel: Well {
        id: channel

        property alias icon: picture.sprite
        property alias name: heading.text
        readonly property alias slider: slider
        readonly property SwitchHandler handler: onOff.handler

        RowLayout {
            spacing: Look.gap

            Icon { id: picture; size: 56 }
            Heading { id: heading; Layout.preferredWidth: 110 }
            SliderBar {
                id: slider
                objectName: channel.name + " volume"
                Layout.fillWidth: true
                value: 1

                SliderInteractableBySwitcherSetter { switchHandler: channel.handler }
            }
            OnOffSwitch { id: onOff; objectName: channel.name + " switch" }
        }
    }

    Layout.fillWidth: true
    spacing: Look.gap

    Channel { id: music; icon: "icon/music"; name: "Music" }
    Channel { id: effects; icon: "icon/sound"; name: "Effects" }

    SoundSettingPanel {
        musicVolumeSlider: music.slider
        sfxVolumeSlider: effects.slider
        enableMusicSwitcher: music.handler
        enableSfxSwitcher: effects.handler
    }
}
