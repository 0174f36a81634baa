#pragma once

#include "engine/graphics/Label.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

/// Tells the player when a page that a tap should have opened could not be.
void SayWhenNotOpened(bool opened);

/// Opens a web or store address.
class OpenLinkButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_FIELD(QString, url)

    void SetUrl(const QString& address) { url = address; }

private:
    void OnClick() override;
};

/// Points the link beside it at the store page of the newest release.
class PlatformSpecificLinkButton : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(ReleasePlatform, platform, ReleasePlatform::Android)
    KAVO_REF(OpenLinkButton, link)

    QString GetUrl() const { return GetLatestClientReleaseServerService::GetUrl(platform); }

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh() { link->SetUrl(GetUrl()); }
};

/// Shows the version of this client.
class ApplicationVersionText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, versionFormat, "{0}")

private:
    void OnCreated() override;
};

/// Shows the version of the newest client.
class LatestVersionText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
};

/// Shows the server's maintenance notice.
class MaintainInfoText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textDefault)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Refresh();

    bool _isFirstUpdate = false;
};

} // namespace kavo
