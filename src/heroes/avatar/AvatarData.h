#pragma once

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"

namespace kavo::KAVOSystem::UI::Screens::Popups::Setting::Avatar {

/// The avatar and the choice in the making, as the bus carries them.
struct AvatarData {
    qint64 selfAvatarID = 0;
    qint64 selectAvatarID = 0;
    /// The heroes on offer, in the roster's order.
    QList<qint64> avatarIDs;

    bool IsCanChangeAvatar() const { return selfAvatarID != selectAvatarID; }

    static QString Channel() { return EventName::UI::Select<AvatarData>(); }
    static std::optional<AvatarData> Current() { return Bus::Data<AvatarData>(Channel()); }
    void Publish() const { Bus::Emit(Channel(), *this); }
};

/// The avatar as the device keeps it.
struct AvatarSettingStorage {
    qint64 avatarID = 0;

    /// 0 while nothing is stored.
    static AvatarSettingStorage LoadLocal();
    void SaveLocal() const;
};

} // namespace kavo::KAVOSystem::UI::Screens::Popups::Setting::Avatar

namespace kavo {
using KAVOSystem::UI::Screens::Popups::Setting::Avatar::AvatarData;
using KAVOSystem::UI::Screens::Popups::Setting::Avatar::AvatarSettingStorage;
} // namespace kavo
