import QtQuick
import Kavo

// The game's three channels of sound.
AudioManager {
    backgroundAudioSource: SoundPlayer { isMusic: true }
    effectAudioSource: SoundPlayer {}
    actionAudioSource: SoundPlayer {}
}
