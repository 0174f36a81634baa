#pragma once

#include <QtGlobal>

namespace kavo::KAVOSystem::UI::Screens::Popups::Setting::General {

/// The sound settings as they travel on the bus; volumes run from 0 to 1.
struct SoundSettingData {
    float musicVolume = 1;
    float sfxVolume = 1;
    bool isEnableMusic = true;
    bool isEnableSfx = true;
};

/// The sound settings as the device keeps them.
struct SoundSettingStorage {
    static constexpr int DefaultEnable = 1;
    static constexpr float DefaultVolume = 1;

    bool haveMusic = true;
    bool haveSfx = true;
    float musicVolume = DefaultVolume;
    float sfxVolume = DefaultVolume;

    static SoundSettingStorage LoadLocal();
    void SaveLocal() const;
};

/// The hero that the player shows as an avatar, as the device keeps it; 0 is none.
struct AvatarSettingStorage {
    qint64 avatarID = 0;

    /// A stored text that is not a whole number counts as none.
    static AvatarSettingStorage LoadLocal();
    void SaveLocal() const;
};

} // namespace kavo::KAVOSystem::UI::Screens::Popups::Setting::General

namespace kavo {
using KAVOSystem::UI::Screens::Popups::Setting::General::AvatarSettingStorage;
using KAVOSystem::UI::Screens::Popups::Setting::General::SoundSettingData;
using KAVOSystem::UI::Screens::Popups::Setting::General::SoundSettingStorage;
} // namespace kavo
