/*
 * Fills release and maintenance widgets from the stored server responses, and opens links. The
 * store link is refreshed both by its event and on enabling, while the newest version is read on
 * enabling only.
 */
#include "ui/feedback/ReleaseWidgets.h"

#include "engine/platform/Application.h"
#include "engine/text/Format.h"
#include "net/services/ServerMaintainServerService.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

void OpenLinkButton::OnClick() {
    SayWhenNotOpened(Application::OpenUrl(url));
}

void SayWhenNotOpened(bool opened) {
    if (!opened) {
        ToastData{"No browser on this device could open the page.", ToastLevel::Danger}.Show();
    }
}

void PlatformSpecificLinkButton::OnCreated() {
    Listen(EventName::Server::GetLatestClientRelease, &PlatformSpecificLinkButton::Refresh);
}

void ApplicationVersionText::OnCreated() {
    text->SetText(Format(versionFormat, Application::Version()));
}

void LatestVersionText::OnEnabled() {
    using Releases = GetLatestClientReleaseServerService;
    // After a failed response the label keeps the text it has.
    if (!Releases::Response().IsError()) {
        text->ShowAsWritten(Format(textFormat, Releases::GetLatestPlatformOnThisDeviceRelease()));
    }
}

void MaintainInfoText::OnCreated() {
    Listen(EventName::Server::Info, &MaintainInfoText::Refresh);
}

void MaintainInfoText::OnEnabled() {
    // Enabling refreshes only until a good notice has been shown; from then on changes come
    // through the listener.
    if (!_isFirstUpdate) {
        Refresh();
    }
}

void MaintainInfoText::Refresh() {
    const auto& notice = ServerMaintainServerService::Response();
    text->ShowAsWritten(notice.IsError() ? textDefault : notice.data.content);
    // Once set, the flag stays set: a later error brings back the default text but not the refresh
    // on enabling.
    _isFirstUpdate |= !notice.IsError();
}

KAVO_REGISTER(OpenLinkButton, PlatformSpecificLinkButton, ApplicationVersionText, LatestVersionText, MaintainInfoText)

} // namespace kavo

#include "moc_ReleaseWidgets.cpp"
