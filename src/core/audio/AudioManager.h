#pragma once

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"

namespace kavo {

/// Plays the theme's music and the clips published on the bus, at the volumes that the player has set.
class AudioManager : public Component {
    KAVO_COMPONENT
    KAVO_REF(SoundPlayer, backgroundAudioSource)
    KAVO_REF(SoundPlayer, effectAudioSource)
    KAVO_REF(SoundPlayer, actionAudioSource)

    static constexpr float MaxMusicVolume = 0.5;
    static constexpr float MaxVFXVolume = 0.5;

    void SetBackgroundVolume(float volume) { backgroundAudioSource->SetVolume(volume); }
    void SetSfxVolume(float volume);
    /// A clip that the player already has starts again only when `isPlayWhenOldClip` is set.
    static void PlaySound(SoundPlayer* player, const SoundClip& clip, bool isPlayWhenOldClip);

private:
    void OnCreated() override;
    void LoadSoundSetting();
    void OnSetVolume();
    void PlaySoundBackground();
    void PlaySoundEffect();
    void PlaySoundAction();
};

/// Publishes a clip: on the action channel, or else on the effect channel, which clicks share.
/// It plays when the scene asks, and with `playOnEnable` whenever its object appears.
class SoundCue : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, clip)
    KAVO_FIELD(bool, isAction, true)
    KAVO_FIELD(bool, playOnEnable)
    KAVO_ACTION(play, Play)

    void Play();

private:
    void OnEnabled() override;
};

/// Decodes clips when the scene asks, ahead of their first sound, so that no frame in the middle of a scene decodes
/// one.
class SoundPreparer : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QStringList, clips)
    KAVO_ACTION(prepare, Prepare)

public:
    void Prepare();
};

} // namespace kavo
