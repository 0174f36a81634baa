/*
 * Keeps the sound settings and the avatar id in the device's preferences. Loading and saving must
 * use the same keys, or a saved value would come back as its default.
 */
#include "core/audio/SoundSettings.h"

#include "engine/platform/Preferences.h"

namespace kavo::KAVOSystem::UI::Screens::Popups::Setting::General {

SoundSettingStorage SoundSettingStorage::LoadLocal() {
    // Flags are stored as integers, and any value but 0 reads as on.
    return {.haveMusic = Preferences::GetInt("haveMusic", DefaultEnable) != 0,
            .haveSfx = Preferences::GetInt("haveSfx", DefaultEnable) != 0,
            .musicVolume = Preferences::GetFloat("musicVolume", DefaultVolume),
            .sfxVolume = Preferences::GetFloat("sfxVolume", DefaultVolume)};
}

void SoundSettingStorage::SaveLocal() const {
    Preferences::SetInt("haveMusic", haveMusic ? 1 : 0);
    Preferences::SetInt("haveSfx", haveSfx ? 1 : 0);
    Preferences::SetFloat("musicVolume", musicVolume);
    Preferences::SetFloat("sfxVolume", sfxVolume);
}

AvatarSettingStorage AvatarSettingStorage::LoadLocal() {
    // Unreadable text gives 0 from `toLongLong()`, the same as a missing key.
    return {.avatarID = Preferences::GetString("avatarID", "0").toLongLong()};
}

void AvatarSettingStorage::SaveLocal() const {
    Preferences::SetString("avatarID", QString::number(avatarID));
}

} // namespace kavo::KAVOSystem::UI::Screens::Popups::Setting::General
