/*
 * Answers version and address queries from the last kept reply. Both getters go through Find,
 * which gives null for a refusal or an unlisted platform.
 */
#include "net/services/GetLatestClientReleaseServerService.h"

#include "engine/platform/Application.h"

namespace kavo {

QString GetLatestClientReleaseServerService::GetLatestPlatformOnThisDeviceRelease() {
    const LatestPlatformReleaseResponse* release = Find(Application::Platform());
    return release ? release->version : "Something went wrong";
}

QString GetLatestClientReleaseServerService::GetUrl(Platform platform) {
    // The comparison is case-sensitive: an enum name such as Android is looked up as ANDROID.
    const LatestPlatformReleaseResponse* release = Find(EnumName(platform).toUpper());
    return release ? release->url : QString();
}

const LatestPlatformReleaseResponse* GetLatestClientReleaseServerService::Find(const QString& platform) {
    const auto& releases = Response().data;
    const auto found = std::ranges::find(releases, platform, &LatestPlatformReleaseResponse::platform);
    // Points into the kept reply, so it must not be held past the next one.
    return Response().IsError() || found == releases.end() ? nullptr : &*found;
}

KAVO_REGISTER(ReleasePlatform)

} // namespace kavo

#include "moc_GetLatestClientReleaseServerService.cpp"
