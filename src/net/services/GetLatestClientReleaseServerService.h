#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include "net/services/ServerService.h"
#endif

namespace kavo {

KAVO_ENUM(ReleasePlatform, Web = 0, Android = 1, IOS = 2)

/// The newest client of one platform.
struct LatestPlatformReleaseResponse {
    QString time;
    QString version;
    QString platform;
    QString url;
    KAVO_JSON(time, version, platform, url)
};

/// Asks which client is the newest, and where to get it.
class GetLatestClientReleaseServerService
    : public ServerService<GetLatestClientReleaseServerService, QList<LatestPlatformReleaseResponse>> {
public:
    using Platform = ReleasePlatform;

    GetLatestClientReleaseServerService() : ServerService(EventName::Server::GetLatestClientRelease) {}

    static void SendRequest() { Send(); }

    /// The version, or a text that says something went wrong.
    static QString GetLatestPlatformOnThisDeviceRelease();
    /// Empty when it is not known.
    static QString GetUrl(Platform platform);

private:
    static const LatestPlatformReleaseResponse* Find(const QString& platform);

    bool OutlivesPlayer() const override { return true; }
};

} // namespace kavo
