/*
 * Routes bus events to three sound players: music, effects and actions. Settings take a single
 * path: loading emits them as an event, and the handler of that event both saves them and sets the
 * volumes, so settings published elsewhere are treated alike. Cues reach the players over the bus
 * too.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/SoundSettings.h"
#include "core/events/EventName.h"
#include "core/themes/Theme.h"

namespace kavo {

void AudioManager::SetSfxVolume(float volume) {
    effectAudioSource->SetVolume(volume);
    actionAudioSource->SetVolume(volume);
}

void AudioManager::PlaySound(SoundPlayer* player, const SoundClip& clip, bool isPlayWhenOldClip) {
    if (player->clip != clip || isPlayWhenOldClip) {
        player->clip = clip;
        player->Play();
    }
}

void AudioManager::OnCreated() {
    Listen(EventName::UI::Select<SoundSettingData>(), &AudioManager::OnSetVolume);
    // Loading sets no volume itself: it emits the event that the listener above turns into
    // volumes, hence the order.
    LoadSoundSetting();
    Listen(EventName::WidgetEvent::CHANGE_THEME, &AudioManager::PlaySoundBackground);
    Listen(EventName::WidgetEvent::PLAY_SOUND_EFFECT, &AudioManager::PlaySoundEffect);
    Listen(EventName::WidgetEvent::PLAY_SOUND_ACTION, &AudioManager::PlaySoundAction);
}

void AudioManager::LoadSoundSetting() {
    const auto stored = SoundSettingStorage::LoadLocal();
    Bus::Emit(EventName::UI::Select<SoundSettingData>(),
              SoundSettingData{stored.musicVolume, stored.sfxVolume, stored.haveMusic, stored.haveSfx});
}

void AudioManager::OnSetVolume() {
    const auto setting = Bus::Data<SoundSettingData>(EventName::UI::Select<SoundSettingData>());
    if (!setting) {
        return;
    }
    // Volumes are saved unscaled and even when switched off, so switching on again finds the old
    // level. The flags come first here, while `SoundSettingData` starts with the volumes.
    SoundSettingStorage{setting->isEnableMusic, setting->isEnableSfx, setting->musicVolume, setting->sfxVolume}
        .SaveLocal();
    // A setting of 0.6 reaches the player as 0.6 * 0.5 = 0.3.
    SetBackgroundVolume(setting->isEnableMusic ? setting->musicVolume * MaxMusicVolume : 0);
    SetSfxVolume(setting->isEnableSfx ? setting->sfxVolume * MaxVFXVolume : 0);
}

void AudioManager::PlaySoundBackground() {
    // A theme without music leaves the earlier clip playing, and one with the same music does not
    // restart it.
    if (const Theme* theme = Theme::Current(); theme && !theme->backgroundSound.isEmpty()) {
        PlaySound(backgroundAudioSource, theme->backgroundSound, false);
    }
}

void AudioManager::PlaySoundEffect() {
    PlaySound(effectAudioSource, Bus::DataOr<SoundClip>(EventName::WidgetEvent::PLAY_SOUND_EFFECT), true);
}

void AudioManager::PlaySoundAction() {
    PlaySound(actionAudioSource, Bus::DataOr<SoundClip>(EventName::WidgetEvent::PLAY_SOUND_ACTION), true);
}

void SoundCue::Play() {
    Bus::Emit(isAction ? EventName::WidgetEvent::PLAY_SOUND_ACTION : EventName::WidgetEvent::PLAY_SOUND_EFFECT, clip);
}

void SoundCue::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void SoundPreparer::Prepare() {
    for (const SoundClip& clip : clips) {
        if (!SoundPlayer::Prepare(clip)) {
            ReportFault(this, "there is no sound called " + clip);
        }
    }
}

KAVO_REGISTER(AudioManager, SoundCue, SoundPreparer)

} // namespace kavo

#include "moc_AudioManager.cpp"
